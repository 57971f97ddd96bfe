// Qt's Wayland client kept to shared-memory windows: the player's own choice stands, and only
// Qt's notice about the missing integration is kept from the terminal.
#include "platform/qt/shared_memory_windows.h"

#include "platform/qt/compositor_frames.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr const char* kVariable = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

std::vector<std::string>& captured() {
    static std::vector<std::string> messages;
    return messages;
}

void capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    captured().push_back(message.toStdString());
}

TEST(SharedMemoryWindows, WithoutThePlayersChoiceNoIntegrationIsTaken) {
    unsetenv(kVariable);
    keepWaylandToSharedMemory(true);
    ASSERT_NE(std::getenv(kVariable), nullptr);
    EXPECT_STREQ(std::getenv(kVariable), "none");
    qInstallMessageHandler(nullptr);
    unsetenv(kVariable);
}

// Qt 6.4 draws the title bar only with an integration: without the compositor's frames the
// game keeps it.
TEST(SharedMemoryWindows, WhereTheCompositorDrawsNoFramesTheIntegrationStays) {
    unsetenv(kVariable);
    keepWaylandToSharedMemory(false);
    EXPECT_EQ(std::getenv(kVariable), nullptr);
}

TEST(SharedMemoryWindows, OnlyTheDecorationManagerMeansFramesOfTheCompositor) {
    EXPECT_TRUE(offersServerFrames({"wl_compositor", "xdg_wm_base", "zxdg_decoration_manager_v1"}));
    // Weston's globals: its shell draws no frames around the windows of others.
    EXPECT_FALSE(offersServerFrames(
        {"wl_compositor", "wl_shm", "xdg_wm_base", "weston_desktop_shell", "wp_viewporter"}));
    EXPECT_FALSE(offersServerFrames({}));
    // Without a compositor to ask there is nothing to say.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const std::string saved = display != nullptr ? display : "";
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(compositorDrawsFrames());
    if (display != nullptr) {
        setenv("WAYLAND_DISPLAY", saved.c_str(), 1);
    }
}

TEST(SharedMemoryWindows, ThePlayersOwnIntegrationStands) {
    setenv(kVariable, "wayland-egl", 1);
    keepWaylandToSharedMemory(true);
    EXPECT_STREQ(std::getenv(kVariable), "wayland-egl");
    // Set but empty is the player's too.
    setenv(kVariable, "", 1);
    keepWaylandToSharedMemory(true);
    EXPECT_STREQ(std::getenv(kVariable), "");
    unsetenv(kVariable);
}

TEST(SharedMemoryWindows, OnlyTheNoticeAboutNoIntegrationIsKeptBack) {
    const char* wayland = "qt.qpa.wayland";
    EXPECT_TRUE(isNoIntegrationNotice(
        QtWarningMsg, wayland,
        QStringLiteral("Failed to load client buffer integration: \"none\"")));
    EXPECT_TRUE(isNoIntegrationNotice(
        QtWarningMsg, wayland,
        QStringLiteral("Available client buffer integrations: QList(\"wayland-egl\")")));
    // An integration the player named that fails to load is still told.
    EXPECT_FALSE(isNoIntegrationNotice(
        QtWarningMsg, wayland,
        QStringLiteral("Failed to load client buffer integration: \"wayland-egl\"")));
    EXPECT_FALSE(isNoIntegrationNotice(QtWarningMsg, wayland,
                                       QStringLiteral("Loading shell integration failed.")));
    EXPECT_FALSE(isNoIntegrationNotice(
        QtCriticalMsg, wayland,
        QStringLiteral("Failed to load client buffer integration: \"none\"")));
    EXPECT_FALSE(isNoIntegrationNotice(
        QtWarningMsg, "qt.qpa.xcb",
        QStringLiteral("Failed to load client buffer integration: \"none\"")));
    EXPECT_FALSE(isNoIntegrationNotice(
        QtWarningMsg, nullptr,
        QStringLiteral("Failed to load client buffer integration: \"none\"")));
}

TEST(SharedMemoryWindows, EveryOtherMessageReachesTheHandlerBefore) {
    captured().clear();
    qInstallMessageHandler(capture);
    unsetenv(kVariable);
    keepWaylandToSharedMemory(true);
    const QLoggingCategory wayland("qt.qpa.wayland");
    qCWarning(wayland) << "Failed to load client buffer integration:" << QStringLiteral("none");
    qCWarning(wayland) << "Available client buffer integrations:" << QStringList{"wayland-egl"};
    qCWarning(wayland) << "Loading shell integration failed.";
    qWarning("the game's own warning");
    qInstallMessageHandler(nullptr);
    unsetenv(kVariable);
    EXPECT_EQ(captured(), (std::vector<std::string>{"Loading shell integration failed.",
                                                    "the game's own warning"}));
}

} // namespace
} // namespace platform
