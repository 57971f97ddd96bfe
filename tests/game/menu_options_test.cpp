// Options read from the menu's check items.
#include "game/menu_options.h"

#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "support/menu_bar.h"
#include "support/support_library.h"

#include <gtest/gtest.h>

#include <memory>

namespace game_test {
namespace {

// Builds a menu on the headless platform, wraps it in MenuOptions and asks for options by item
// tag. The last two lines change an item after the wrapper was built, so isOn has to follow the
// menu's present state and not a copy taken at construction.
TEST(MenuOptions, AnOptionIsOnWhileItsItemStateIsNotZero) {
    platform::Platform platform{std::make_unique<platform::HeadlessBackend>(),
                                std::make_unique<platform::TestClock>()};
    support::SupportLibrary library{platform, "quonstravel"};
    support::MenuBar menu{library, "&Einstellungen", 52};
    menu.addItem("checked", 14, support::kMenuCheckItem | support::kMenuChecked);
    menu.addItem("unchecked", 16, support::kMenuCheckItem);
    menu.addItem("disabled", 19, support::kMenuCheckItem | support::kMenuDisabled);
    const game::MenuOptions options(menu);

    EXPECT_TRUE(options.isOn(14));
    EXPECT_FALSE(options.isOn(16));
    // A disabled item reads as a non-zero state too.
    EXPECT_TRUE(options.isOn(19));
    // No item has tag 21, so asking for a tag the menu lacks reads as off.
    EXPECT_FALSE(options.isOn(21));

    menu.setItemState(16, support::kItemChecked);
    EXPECT_TRUE(options.isOn(16));
}

} // namespace
} // namespace game_test
