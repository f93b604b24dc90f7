/*
 * Gives an economy test its own save folder and a clock that stands still until Advance() moves
 * it. SetUp() points place at both, installs English suffix words and runs StartLevel(), so a test
 * body begins with loaded data objects; TearDown() removes the folder. A typical test changes the
 * state, saves, calls Advance() and then StartLevel() again to see what the load makes of it.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "economy/DataGame.h"
#include "economy/DataLoading.h"
#include "economy/DataRegion.h"
#include "economy/DataValue.h"
#include "economy/DataValueUtils.h"
#include "economy/OnOffLineAutoSave_Mono.h"

// A fresh data folder per test, a device clock the test moves, and the data objects of a level.
class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps two runs of the same test at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("tt-economy-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(std::random_device{}()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        place.folder = folder;
        // Reads now at each call, so a later Advance() is seen without setting the clock again.
        place.clock = [this] { return now; };
        place.syncWrites = false;
        DataValueUtils::SetTranslator([](std::string_view key) {
            if (key == "txt_UI_money_thousand") return std::string("K");
            if (key == "txt_UI_money_million") return std::string("M");
            if (key == "txt_UI_money_billion") return std::string("B");
            if (key == "txt_UI_money_trillion") return std::string("T");
            return std::string();
        });
        StartLevel();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A level start: every data object rebuilt from the save files.
    void StartLevel() { LoadDataObjects(place); }
    void Advance(std::chrono::seconds seconds) { now += seconds; }

    DataGame& game() { return *DataGame::Use; }
    ParamsZoneBuilding& zone(int z) { return game().zoneBuildingDict.at(z); }
    std::filesystem::path file(const std::string& name) { return folder / name; }

    std::filesystem::path folder;
    DeviceTime now{std::chrono::milliseconds(1'700'000'000'000)};
    SavePlace place;
};
