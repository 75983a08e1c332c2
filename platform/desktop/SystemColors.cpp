#include "platform/desktop/SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace selvane::desktop {

namespace {

// Class names whose palette carries the menu colour.
constexpr const char* MenuClasses[] = {"QMenu", "QMenuBar"};

QColor ToColor(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t ToValue(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

void SetRoles(QPalette& palette, std::initializer_list<QPalette::ColorRole> roles, const QColor& color) {
    for (const auto role : roles) {
        palette.setColor(QPalette::All, role, color);
    }
}

// A text colour that reads on the background: kept when one of the two is dark and the other light, else
// black or white. A desktop with a dark palette has light text, which the light scheme colours would
// otherwise hide. Disabled text is grey on either and is left as it is.
QColor ReadableText(const QColor& background, const QColor& text) {
    constexpr int MidLightness = 128;
    const bool lightBackground = background.lightness() >= MidLightness;
    if ((text.lightness() >= MidLightness) != lightBackground) {
        return text;
    }
    return lightBackground ? QColor(Qt::black) : QColor(Qt::white);
}

struct TextOnBackground {
    QPalette::ColorRole background;
    QPalette::ColorRole text;
};

void KeepTextReadable(QPalette& palette, std::initializer_list<TextOnBackground> pairs) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& pair : pairs) {
            palette.setColor(
                group, pair.text,
                ReadableText(palette.color(group, pair.background), palette.color(group, pair.text)));
        }
    }
}

} // namespace

SystemColors ReadSystemColors() {
    const QPalette application = QApplication::palette();
    return {ToValue(QApplication::palette(MenuClasses[0]).color(QPalette::Active, QPalette::Window)),
            ToValue(application.color(QPalette::Active, QPalette::Button)),
            ToValue(application.color(QPalette::Active, QPalette::Dark)),
            ToValue(application.color(QPalette::Active, QPalette::Light))};
}

void SetSystemColors(const SystemColors& colors) {
    QPalette palette = QApplication::palette();
    SetRoles(palette, {QPalette::Button, QPalette::Window}, ToColor(colors[1]));
    SetRoles(palette, {QPalette::Dark}, ToColor(colors[2]));
    SetRoles(palette, {QPalette::Light}, ToColor(colors[3]));
    KeepTextReadable(palette,
                     {{QPalette::Window, QPalette::WindowText}, {QPalette::Button, QPalette::ButtonText}});
    QApplication::setPalette(palette);
    // Menus take the application palette with their own background.
    SetRoles(palette, {QPalette::Window, QPalette::Base, QPalette::Button}, ToColor(colors[0]));
    KeepTextReadable(palette, {{QPalette::Window, QPalette::WindowText},
                               {QPalette::Base, QPalette::Text},
                               {QPalette::Button, QPalette::ButtonText}});
    for (const char* className : MenuClasses) {
        QApplication::setPalette(palette, className);
    }
}

} // namespace selvane::desktop
