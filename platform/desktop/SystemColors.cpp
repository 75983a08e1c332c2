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
    QApplication::setPalette(palette);
    // Menus take the application palette with their own background.
    SetRoles(palette, {QPalette::Window, QPalette::Base, QPalette::Button}, ToColor(colors[0]));
    for (const char* className : MenuClasses) {
        QApplication::setPalette(palette, className);
    }
}

} // namespace selvane::desktop
