#pragma once

#include "platform/ecs/Entity.h"

// The shop panel's behaviour set. Its start routine (0.1 s after the panel is made) fills tab 0;
// two behaviours without triggers, enabled by name:
//   AI_ShopBookmarkDefault  tab 0 again after a purchase made on it (0.1 s later)
//   AI_ShopNewBookmark      the tab in ComponentShop::bookmarkActive
// Tab 0 holds the cheapest offered item of lists 0, 1 and 2; tabs 1 to 4 up to ten of list 0, 1,
// 2 and 3 by price. The shelf's content height is 750 + 500 × round(0.4 × the views made).
namespace AI {

void ModelShopAI(ecs::Entity entity);

// The routines of the panel, for its tabs and openers.
namespace ModelShop {
// One item view placed on the shelf, owned by the panel; its fields are the caller's to set.
ecs::Entity CreateItem(ecs::Entity panel);
// Tab 0's views.
void Set0Bookmark(ecs::Entity panel);
// Every view at the shelf's scale and shown; the content sized for `count` views.
void SetSizeShel(ecs::Entity panel, int count);
// The shown views moved up, in their order, over the place of one hidden after its purchase.
void CloseGaps(ecs::Entity panel);
// The content height for `count` views.
float ContentHeight(int count);
// Marks tab `tab` selected (its observer is object tab + 1 of the panel's object list).
void SelectTab(ecs::Entity panel, int tab);
// Clears the mark of every tab.
void UnselectTabs(ecs::Entity panel);
} // namespace ModelShop

} // namespace AI
