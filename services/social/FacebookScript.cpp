/*
 * Connects the game to the simulated social network: start-up, sign-in, sharing and the rewards
 * for both. awake() starts the network, and its covering callback drives the time scale. Sign-in
 * and share answers come back through callbacks, which wait a moment on the world's delay before
 * touching the game data. They reach the data, the autosave and the sign-in button through session
 * pointers tested at that moment, since any of them may be gone by then.
 */
#include "services/social/FacebookScript.h"

#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveFiles.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "economy/SavingFile.h"
#include "platform/ecs/World.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/engine/Settings.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "services/social/Facebook_Actor.h"
#include "services/social/SocialServices.h"

#include <string>

namespace {
const bool registered = engine::registerScript<FacebookScript>("FacebookScript");

// Gives empty text when there are no settings or the key is missing, so callers need no test of
// their own.
std::string Setting(const char* key) {
    const engine::Settings* settings = SocialServices::settings;
    return settings && settings->has(key) ? settings->text(key) : std::string();
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : ", ") + w;
    return text;
}

// Only the yes or no of the lookup counts here; the path it fills in is thrown away. Without an
// autosave object the answer is no.
bool GameRecordSaved() {
    std::filesystem::path path;
    return ID::monoAutoSave && SavingFile::GetPathSave(ID::monoAutoSave->place(), nameSaveGame, path);
}

// Shared by both endings of a sign-in, so that a game without a saved record goes on whether the
// player signed in or not.
void ResumeIfNeverSaved() {
    if (!GameRecordSaved()) UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
}
} // namespace

void FacebookScript::awake() {
    Use = this;
    ServiceLog("FacebookScript: init");
    network_.Init(
        Setting(kAppIdSetting), [this] { Initialised(); },
        [](bool covered) {
            // The network's screens stop the game while they cover it.
            ServiceLog(std::string("FacebookScript: ") +
                       (covered ? "covered, time scale 0" : "uncovered, time scale 1"));
            GameWorld().setTimeScale(covered ? 0.0f : 1.0f);
        });
}

// The level can go while a network screen still covers it, so the time scale is put back here
// rather than left at 0.
void FacebookScript::onDestroy() {
    if (Use == this) Use = nullptr;
    GameWorld().setTimeScale(1);
}

void FacebookScript::Initialised() {
    ServiceLog(std::string("FacebookScript: initialised, signed in: ") + (network_.IsLoggedIn() ? "yes" : "no"));
    if (!network_.IsLoggedIn()) return;
    for (const char* query : {"/me?fields=first_name", "/me/picture?type=square&height=128&width=128"})
        network_.API(query, [query](const std::string& reply) {
            ServiceLog(std::string("FacebookScript: ") + query + " -> " + reply);
        });
}

void FacebookScript::FBLogin() {
    network_.LogInWithReadPermissions({"public_profile", "email"}, [](SimulatedSocialNetwork::LoginResult result) {
        GameWorld().delay(kAnswerDelay, [result] {
            // An empty user id stands for a cancelled and a failed sign-in alike; the error text
            // only changes the log line.
            if (result.userId.empty()) {
                ServiceLog(result.error.empty() ? "User cancelled login" : "User cancelled login: " + result.error);
                ResumeIfNeverSaved();
                return;
            }
            ServiceLog("FacebookScript: signed in as " + result.userId + ", permissions " + Joined(result.permissions));
            if (!DataGame::Use) return;
            DataGame& game = *DataGame::Use;
            game.curCrystal += kSignInCrystals;
            DataMetrica::SendSingleEvent(11);
            game.FBLoggedInOn = true;
            // Checked before Changed() is called, so the save asked for below cannot pass for an
            // earlier one.
            ResumeIfNeverSaved();
            if (ID::monoAutoSave) ID::monoAutoSave->Changed();
            // The button watches only the game state, not FBLoggedInOn, so it is hidden directly.
            if (ID::actorFB) ID::actorFB->Show(false);
        });
    });
}

void FacebookScript::Share() {
    network_.ShareLink(Setting(kStorePageSetting), "", "", [](SimulatedSocialNetwork::ShareResult result) {
        if (result.cancelled || !result.error.empty()) {
            ServiceLog("ShareLink Error: " + (result.cancelled ? std::string("cancelled") : result.error));
            return;
        }
        if (!result.postId.empty()) {
            ServiceLog("ShareLink postId: " + result.postId);
            return;
        }
        ServiceLog("ShareLink success!");
        GameWorld().delay(kRewardDelay, ShareReward);
    });
}

void FacebookScript::ShareReward() {
    if (!DataGame::Use) return;
    // The same name reads and writes the count: a zone with 3 friends is set to 4.
    for (auto& [zone, param] : DataGame::Use->zoneBuildingDict) param.OnNumFriends(param.OnNumFriends() + 1);
    if (DataRegion::Use) DataRegion::Use->timerFBsharing = DataConstants::timerFBsharing;
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
}
