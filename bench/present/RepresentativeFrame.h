#pragma once

#include "platform/present/DrawList.h"

#include <string>

// A frame of the level as a player sees it, at 720 x 1280: the main camera's opaque background
// rect (as the draw list builder gives every camera with a background), the city background, nine zones
// with their buildings, labels, bars, coins and price texts, workers and visitors, the counters
// bar and menu buttons, and an open banner over a dimmed city. About 150 sprites and 30 texts.
// `tick` changes the money texts (each a string of its own), as a running game does.
inline present::DrawList representativeFrame(int tick) {
    using present::DrawItem;
    present::DrawList list;
    list.width = 720;
    list.height = 1280;
    auto sprite = [&](const std::string& image, float x, float y, float w, float h, float fill = 1) {
        DrawItem item;
        item.image = image;
        item.x = x, item.y = y, item.w = w, item.h = h;
        item.fill = fill;
        list.items.push_back(item);
    };
    auto text = [&](const std::string& s, float x, float y, float w, float px, present::TextAlign align) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = s;
        item.x = x, item.y = y, item.w = w, item.h = px * 1.4f;
        item.fontPx = px;
        item.align = align;
        item.bold = true;
        list.items.push_back(item);
    };
    // Past the first frame each money text carries the tick, so no frame repeats a string.
    auto money = [&](int seed) {
        return std::to_string(100 + (seed * 37 + tick) % 900) + (tick ? "." + std::to_string(tick % 1000) : "") +
               "<size=70%>aa";
    };

    DrawItem background;
    background.kind = DrawItem::Kind::Rect;
    background.x = 360, background.y = 640, background.w = 720, background.h = 1280;
    background.color = {12, 10, 24, 255};
    list.items.push_back(background);
    sprite("city_region_0", 360, 640, 720, 1280);
    for (int zone = 0; zone < 9; ++zone) {
        float x = 130 + float(zone % 3) * 230, y = 330 + float(zone / 3) * 270;
        sprite("building_lot_shadow", x, y + 85, 200, 64);
        sprite("building_" + std::to_string(zone + 1), x, y, 200, 200);
        sprite("label_" + std::to_string(zone), x - 70, y - 70, 80, 80);
        sprite("progress_bar_back", x, y + 110, 190, 18);
        sprite("progress_bar_fill", x, y + 110, 184, 12, float(zone + tick % 10) / 18.0f);
        sprite("icon_money", x + 70, y - 80, 48, 48);
        sprite("button_levelup", x + 75, y + 40, 56, 56);
        sprite("worker_" + std::to_string(zone % 2 + 1), x - 60, y + 60, 48, 60);
        sprite("worker_" + std::to_string((zone + 1) % 2 + 1), x + 50, y + 70, 48, 60);
        for (int star = 0; star < 5; ++star) sprite("icon_star", x - 40 + float(star) * 20, y + 132, 18, 18);
        text(money(zone), x, y + 150, 200, 26, present::TextAlign::Center);
        text("Lv " + std::to_string(zone + 3), x - 70, y - 70, 80, 22, present::TextAlign::Center);
    }
    for (const char* visitor : {"boss", "auditor", "watchman", "chemist"})
        sprite(visitor, 120 + float(list.items.size() % 5) * 110, 1150, 120, 150);
    sprite("helicopter_1", 560, 200, 200, 96);
    sprite("counters_bar", 360, 50, 720, 100);
    const char* counters[] = {"icon_money", "icon_crystal", "icon_gangster"};
    for (int i = 0; i < 3; ++i) {
        sprite(counters[i], 60 + float(i) * 240, 50, 56, 56);
        text(money(20 + i), 160 + float(i) * 240, 50, 150, 34, present::TextAlign::Left);
    }
    const char* buttons[] = {"button_shop",     "button_map",     "button_daily",
                             "button_roulette", "button_friends", "button_settings"};
    for (int i = 0; i < 6; ++i) sprite(buttons[i], 70 + float(i) * 116, 1230, 96, 96);

    // An open banner over the dimmed city.
    DrawItem dim;
    dim.kind = DrawItem::Kind::Rect;
    dim.x = 360, dim.y = 640, dim.w = 720, dim.h = 1280;
    dim.color = {0, 0, 0, 150};
    list.items.push_back(dim);
    sprite("banner_glow", 360, 620, 700, 700);
    sprite("banner_panel", 360, 640, 620, 760);
    sprite("banner_header_ribbon", 360, 290, 560, 120);
    text("Daily reward", 360, 285, 500, 44, present::TextAlign::Center);
    for (int card = 0; card < 20; ++card) {
        float x = 165 + float(card % 4) * 130, y = 420 + float(card / 4) * 120;
        sprite(card < 6 ? "daily_card_claimed" : card == 6 ? "daily_card_today" : "daily_card", x, y, 110, 112);
        sprite(card % 2 ? "icon_crystal" : "icon_money", x, y - 10, 44, 44);
        if (card < 9) text(money(card), x, y + 36, 100, 20, present::TextAlign::Center);
        if (card >= 6 && card < 8) sprite("icon_check", x + 36, y - 36, 30, 30);
    }
    sprite("button_green", 360, 985, 260, 90);
    text("<color=\"green\">Take</color> x2", 360, 985, 240, 36, present::TextAlign::Center);
    sprite("button_round_close", 640, 290, 70, 70);
    return list;
}
