#pragma once
#include <map>
#include <string>

// A one-time analytics event and whether it was already sent.
struct SingleEvent {
    bool enable = false;
    std::string nameEvent;

    bool operator==(const SingleEvent&) const = default;
};

// The table of one-time events: zones 1–9 bought, the tutorial finished, the social sign-in.
// The analytics service sends through the game state's copy (DataGame::buildingSingle).
inline std::map<int, SingleEvent> SingleEventTable() {
    std::map<int, SingleEvent> table;
    for (int zone = 1; zone <= 9; ++zone) table[zone] = {false, "single_purchase_building0" + std::to_string(zone)};
    table[10] = {false, "single_finish_trening"};
    table[11] = {false, "single_FBLogin"};
    return table;
}
