/*
 * Runs export and import of a save line inside one banner with two views, Choice and Confirm.
 * Export saves the running game and copies its line; Import decodes the clipboard and passes a
 * readable game to AskToConfirm, whose buttons go back to Choice or on to Replace. Nothing on disk
 * is replaced before that last step. Replace then writes the imported records, stops further
 * saving by the running game and loads the loader scene.
 */
#include "player/transfer/SaveTransferPanel.h"

#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/WindowStack.h"
#include "economy/DataValueUtils.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/Log.h"
#include "player/PanelParts.h"
#include "player/transfer/SaveTransfer.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/texts/GameLocalization.h"
#include "world/SceneChange.h"

#include <memory>
#include <string>

namespace SaveTransferPanel {
namespace {

using PanelParts::ButtonAt;
using PanelParts::Part;
using PanelParts::SetText;

constexpr double kCloseDelay = 0.15;
constexpr int kLoaderScene = 0;
// The line runs to kilobytes; its start is enough to show what was copied.
constexpr std::size_t kShownLineChars = 40;
constexpr const char* kGood = "#39ff88";
constexpr const char* kBad = "#ff8a9a";
constexpr const char* kPlain = "#fff8e0";

std::string Term(const std::string& term) { return GameLocalization().translate(term); }

// Sets both texts each time, so a call without `line` also wipes the line shown by an earlier
// export. An empty term clears the message without a lookup.
void Say(ecs::Entity panel, const std::string& term, const char* color, const std::string& line = {}) {
    SetText(panel, "Message", term.empty() ? "" : Term(term));
    if (engine::SceneObject* o = Part(panel, "Message"); o && o->text) engine::parseColor(color, o->text->color);
    SetText(panel, "Line", line);
}

void Bind(ecs::Entity panel, const char* path, std::function<void()> act) {
    // An empty `act` clears the handler instead of being wrapped, since calling an empty function
    // would throw. Unbind relies on this when it passes null.
    if (MonoUIButtonNoSignals* b = ButtonAt(panel, path))
        b->legat = act ? Legat([act = std::move(act)](ecs::Entity, ecs::Entity) { act(); }) : Legat();
}

void Unbind(ecs::Entity panel) {
    // Has to name every path bound in this panel; one left out would still react during the shrink
    // or the scene change.
    for (const char* path : {"Close", "Choice/Export", "Choice/Import", "Confirm/Replace", "Confirm/Cancel"})
        Bind(panel, path, nullptr);
}

// Exactly one of the two views is active at a time.
void ShowChoice(ecs::Entity panel, bool choice) {
    if (engine::SceneObject* o = Part(panel, "Choice")) o->setActive(choice);
    if (engine::SceneObject* o = Part(panel, "Confirm")) o->setActive(!choice);
}

const char* RefusalTerm(SaveTransfer::Refusal refusal) {
    switch (refusal) {
    case SaveTransfer::Refusal::NotASaveLine: return "txt_transfer_notALine";
    case SaveTransfer::Refusal::Damaged: return "txt_transfer_damaged";
    case SaveTransfer::Refusal::Unreadable: break;
    }
    return "txt_transfer_unreadable";
}

void Export(ecs::Entity panel) {
    if (!ID::monoAutoSave || !ID::clipboard) return;
    // The line holds the game as it is now, not as it was at the last save.
    ID::monoAutoSave->Save();
    const std::optional<std::string> line = SaveTransfer::Export(ID::monoAutoSave->place());
    // A place with no saved game and a clipboard that refuses the text give the player the same
    // message.
    if (!line || !ID::clipboard->setText(*line)) {
        Say(panel, "txt_transfer_copyFailed", kBad);
        return;
    }
    // Tag, base64 and hex are plain ASCII, so a cut at 40 characters cannot split one.
    Say(panel, "txt_transfer_copied", kGood, line->substr(0, kShownLineChars) + "…");
}

void Replace(ecs::Entity panel, const SaveTransfer::Game& game) {
    if (!ID::monoAutoSave) return;
    std::filesystem::path backup;
    std::string error;
    ID::monoAutoSave->Settle();
    if (!SaveTransfer::Import(ID::monoAutoSave->place(), game, backup, error)) {
        files::LogWarning("import: " + error);
        // This path returns before HoldUntilReload, so a failed import does not put the running
        // game's saving on hold. The player is back at the choice and can try again.
        ShowChoice(panel, true);
        Say(panel, "txt_transfer_failed", kBad);
        return;
    }
    if (!backup.empty()) files::LogDebug("import: the game it replaced is kept in " + backup.string());
    // The running game is no longer the saved one: a pause or quit before the new start must not
    // write it over the imported game.
    ID::monoAutoSave->HoldUntilReload();
    // A new start on the imported records, loading screen and all; nothing of this level may
    // save over them meanwhile, so every button stops here.
    Unbind(panel);
    SceneChange::LoadScene(kLoaderScene);
}

// The game is shared so that the Replace handler can be copied without copying the records.
// Binding Replace again for a later import drops the earlier handler's hold on its game.
void AskToConfirm(ecs::Entity panel, std::shared_ptr<const SaveTransfer::Game> game) {
    // Money text that does not parse is shown as 0; that concerns the display alone, as Replace
    // passes on the record unchanged.
    const std::optional<BigInteger> money = BigIntegerFromText(game->game.curMoneyBigIntString);
    // The name the world map gives the region, not its index.
    SetText(panel, "Confirm/Value_region", Term("txt_region_name_" + std::to_string(game->region.iRegion)));
    SetText(panel, "Confirm/Value_money", DataValueUtils::BigIntToString(money ? *money : BigInteger(0)));
    SetText(panel, "Confirm/Value_gangsters",
            DataValueUtils::BigIntToString(BigIntegerFromU64(game->game.moneyGangsters.ValMoneyGangsters())));
    ShowChoice(panel, false);
    Say(panel, "txt_transfer_backup", kPlain);
    Bind(panel, "Confirm/Replace", [panel, game] { Replace(panel, *game); });
    Bind(panel, "Confirm/Cancel", [panel] {
        ShowChoice(panel, true);
        Say(panel, "", kPlain);
    });
}

void Import(ecs::Entity panel) {
    const std::optional<std::string> text = ID::clipboard ? ID::clipboard->text() : std::nullopt;
    // Uses the same blanks as the trimming in SaveTransfer, so a clipboard of spaces is reported
    // as empty and not as a wrong line. A missing clipboard counts as empty too.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
        Say(panel, "txt_transfer_empty", kBad);
        return;
    }
    // Carries a meaning only when Read returns no game.
    SaveTransfer::Refusal refusal{};
    std::optional<SaveTransfer::Game> game = SaveTransfer::Read(*text, refusal);
    if (!game) {
        Say(panel, RefusalTerm(refusal), kBad);
        return;
    }
    AskToConfirm(panel, std::make_shared<const SaveTransfer::Game>(std::move(*game)));
}

void BindButtons(ecs::Entity panel) {
    Bind(panel, "Choice/Export", [panel] { Export(panel); });
    Bind(panel, "Choice/Import", [panel] { Import(panel); });
    Bind(panel, "Close", [panel] {
        GameWorld().delay(kCloseDelay, [panel] {
            // Every button goes dead before the shrink, so no export or import can start on a
            // panel that is leaving.
            Unbind(panel);
            StaticBanners::ShrinkAndRelease(panel, StaticBanners::kGrowSeconds, [panel] { WindowStack::Close(panel); });
        });
    });
}

} // namespace

void Open() {
    if (WindowStack::IsOpen("Model SaveTransfer")) return;
    const ecs::Entity panel = StaticBanners::CreateBanner("Model SaveTransfer", false);
    if (!WindowStack::Open(panel, "Model SaveTransfer")) return;
    ShowChoice(panel, true);
    Say(panel, "", kPlain);
    // Buttons are bound in Grow's callback, not while the banner is being set up.
    StaticBanners::Grow(panel, StaticBanners::kGrowSeconds, [panel] { BindButtons(panel); });
}

} // namespace SaveTransferPanel
