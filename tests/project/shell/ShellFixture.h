/*
 * Gives a shell test its own temporary folder and an AppState whose program folder and settings
 * file lie inside it. Tests write the installation record or the settings before they build a
 * window on that state, since the windows take both in while they are constructed. The folder goes
 * with the fixture.
 */
#pragma once

#include "session/AppState.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// A program folder and a settings file of its own for each test.
class ShellFixture {
public:
    ShellFixture() {
        QDir(dir_.path()).mkpath(QStringLiteral("program/projects"));
        state_.ProgramFolder = (dir_.path() + QStringLiteral("/program")).toStdString();
        state_.SettingsFile =
            (dir_.path() + QStringLiteral("/config/Selvane/Settings/Settings.bin")).toStdString();
    }

    selvane::AppState& State() { return state_; }

    // Record 1 of projects/active.inf with the region name padded to 20 characters.
    void WriteInstallationRecord(const QByteArray& regionName) const {
        QFile file(QString::fromStdString((state_.ProgramFolder / "projects" / "active.inf").string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name begins at byte 86 and fills 20 bytes: "Asia (GC)" gets 11 blanks, a longer name
        // is cut.
        file.write(QByteArray(86, ' ') + regionName.leftJustified(20, ' ', true));
    }

    void WriteSettings(const QByteArray& content) const {
        QDir().mkpath(QString::fromStdString(state_.SettingsFile.parent_path().string()));
        QFile file(QString::fromStdString(state_.SettingsFile.string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray ReadSettings() const {
        QFile file(QString::fromStdString(state_.SettingsFile.string()));
        // A file that cannot be opened reads as an empty array, like an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    template <typename Window> static Window* FindWindow(const char* name) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name)) {
                return qobject_cast<Window*>(widget);
            }
        }
        return nullptr;
    }

private:
    QTemporaryDir dir_;
    selvane::AppState state_;
};
