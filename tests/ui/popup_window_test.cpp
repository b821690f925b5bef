// The pop-up widgets pass presses and releases to the pop-up input.
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

#include "core/hooks.h"
#include "popup_fixture.h"
#include "support/mouse_clicks.h"
#include "ui/popup_panel.h"
#include "ui/popup_window_bridge.h"

namespace velmora {
namespace {

using PopUpWindow = test::PopUpFixture;

TEST_F(PopUpWindow, ClicksOnTheWidgetsChooseAndClose) {
    auto parent = std::make_unique<QWidget>();
    QWidget* back = MakePopUpWidgets(*popBack, parent.get());
    ASSERT_EQ(Hooks.PopBox, &PopBoxPicture());
    // Without a name, findChild returns the first QWidget it meets below back, so the check relies
    // on the pop-up box being that child.
    QWidget* box = back->findChild<QWidget*>();
    ASSERT_NE(box, nullptr);

    test::SetNumberedEntries(3);
    Open();
    const PopUpItem& second = PopUpItems[2];
    // Aiming at the midpoint of the entry's stored edges keeps the click inside it wherever the
    // panel was laid out.
    test::ClickWidget(box, QPointF((second.EntryLeft + second.EntryRight) / 2.0,
                       (second.EntryTop + second.EntryBottom) / 2.0));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(appliedValue, 2);
    EXPECT_FALSE(popBack->Visible());

    Open();
    test::ClickWidget(back, QPointF(5, 2));  // the title strip
    EXPECT_FALSE(popBack->Visible());
    EXPECT_EQ(PopUpKind, 0);
    // Still 1 from the first pick: closing by the strip applies no value.
    EXPECT_EQ(applied, 1);
}

}  // namespace
}  // namespace velmora
