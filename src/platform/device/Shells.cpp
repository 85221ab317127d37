/*
 * Passes clipboard text and links on to Qt, or, in the logging variant, only writes them to the
 * log.
 */
#include "platform/device/Shells.h"

#include "platform/log/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace dishwave::inline platform {

void DesktopShell::CopyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void DesktopShell::OpenUrl(const std::string& url) {
    // The method returns nothing, so a link that Qt cannot hand over leaves this warning as its
    // one trace.
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) {
        Log::Warning("No program opens {}", url);
    }
}

void LoggingShell::CopyToClipboard(const std::string& text) {
    Log::Info("Copied to the clipboard: {}", text);
}

void LoggingShell::OpenUrl(const std::string& url) {
    Log::Info("Opened {}", url);
}

} // namespace dishwave::inline platform
