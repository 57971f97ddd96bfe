// Qt's Wayland client kept to shared-memory windows.
#include "platform/qt/shared_memory_windows.h"

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Points Qt's Wayland client at an integration that does not exist, so it finds none to load, and
// installs a message handler that drops the warnings this causes. Other messages go on to the
// handler installed before.
constexpr const char* kIntegrationVariable = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// No integration has this name.
constexpr const char* kNoIntegration = "none";

QtMessageHandler nextHandler = nullptr;

void skipNoIntegrationNotice(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (!isNoIntegrationNotice(type, context.category, message) && nextHandler != nullptr) {
        nextHandler(type, context, message);
    }
}

} // namespace

bool isNoIntegrationNotice(QtMsgType type, const char* category, const QString& message) {
    // Either of two warnings counts: the failed name or the list of available ones. The closing
    // quote makes the name match whole, so "none" is caught and "nonesuch" is not.
    return type == QtWarningMsg && category != nullptr &&
           std::strcmp(category, "qt.qpa.wayland") == 0 &&
           (message.startsWith(QStringLiteral("Failed to load client buffer integration: \"") +
                               QLatin1String(kNoIntegration) + QLatin1Char('"')) ||
            message.startsWith(QLatin1String("Available client buffer integrations:")));
}

void keepWaylandToSharedMemory(bool compositorDrawsFrames) {
    if (std::getenv(kIntegrationVariable) != nullptr) {
        // The player's own choice, or ours from before.
        return;
    }
    if (!compositorDrawsFrames) {
        return;
    }
    ::setenv(kIntegrationVariable, kNoIntegration, 0);
    const QtMessageHandler previous = qInstallMessageHandler(skipNoIntegrationNotice);
    // If ours was already installed, it comes back as the previous one; kept as the next handler,
    // it would call itself without end.
    if (previous != skipNoIntegrationNotice) {
        nextHandler = previous;
    }
}

} // namespace platform
