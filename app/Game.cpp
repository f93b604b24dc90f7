#include "app/Game.h"

#include "app/Processors.h"
#include "characters/levelchief/DeveloperKeys.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Level.h"
#include "core/utils/U.h"
#include "economy/DataDeeds.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataResources.h"
#include "economy/DataSaveFiles.h"
#include "economy/DataShopRegion5.h"
#include "economy/DataValue.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "economy/SaveWriter.h"
#include "platform/engine/AssetError.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Reachability.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/files/Log.h"
#include "platform/localization/DeviceLanguage.h"
#include "platform/present/AssetPaths.h"
#include "platform/present/SystemClipboard.h"
#include "player/settings/PlayerSettingsFile.h"
#include "player/statistics/DataStatistics.h"
#include "services/ads/AdsServices.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/ServiceStartUps.h"
#include "services/notifications/KinetMobileNotifications.h"
#include "services/social/SocialServices.h"
#include "ui/banners/StaticInternet.h"
#include "ui/texts/GameLocalization.h"
#include "world/MonoLoad.h"
#include "world/SceneChange.h"

#include <cmath>
#include <memory>
#include <optional>

namespace app {

namespace {

// Both numbers are positions in content_.scenes.
constexpr int kLoaderScene = 0;
constexpr int kLevelScene = 1;
// The remote terms are looked at once a second of real time.
constexpr double kRemotePollSeconds = 1;

engine::DeviceClock MakeClock(const Options& options) {
    if (!options.now) return {};
    // Checked by the command line already.
    return engine::DeviceClock(*engine::parseLocalDateTime(*options.now));
}

// Asset errors become GameError here, so a caller of the constructor has one type to catch for a
// start that cannot go on.
engine::GameContent LoadContent(const std::filesystem::path& assetDir) {
    try {
        return engine::loadGameContent(engine::Resources(assetDir.string()), engine::ScriptTypes::shared());
    } catch (const engine::AssetError& e) {
        throw GameError(e.what());
    }
}

std::filesystem::path OpenDataFolder(const std::string& override) {
    std::string error;
    std::string folder = engine::openDataFolder(override, error);
    if (folder.empty()) throw GameError(error);
    return folder;
}

// The busy flag is tested before the empty lock, so a second running game gets its own message
// instead of a general locking error.
std::unique_ptr<files::FolderLock> LockDataFolder(const std::filesystem::path& folder) {
    bool busy = false;
    std::string error;
    std::unique_ptr<files::FolderLock> lock = files::FolderLock::Take(folder, busy, error);
    if (busy) throw GameError("the game is already running with the data folder " + folder.string());
    if (!lock) throw GameError("cannot lock the data folder " + folder.string() + ": " + error);
    return lock;
}

engine::Settings LoadSettings(const std::filesystem::path& assetDir, const std::filesystem::path& dataDir) {
    const std::string defaults = engine::Resources(assetDir.string()).settingsFile();
    try {
        // The player's own choices never stop the start: damaged, they are the defaults again.
        std::string notice;
        engine::Settings settings = engine::Settings::load(defaults, (dataDir / "settings.json").string(),
                                                           PlayerSettingsFile::kSection, &notice);
        if (!notice.empty()) files::LogWarning("the player's settings are the defaults: " + notice);
        return settings;
    } catch (const engine::AssetError& e) {
        throw GameError(e.what());
    }
}

// A missing entry means auto, but an entry with an unknown word stops the start rather than being
// quietly replaced.
engine::NetworkMode ReadNetworkMode(const engine::Settings& settings) {
    const std::string text = settings.has("network") ? settings.text("network") : "auto";
    if (std::optional<engine::NetworkMode> mode = engine::parseNetworkMode(text)) return *mode;
    throw GameError("settings.json: \"network\" is \"" + text + "\"; expected auto, online or offline");
}

// Simulated has no counterpart of its own: it leaves the switch and becomes Player.
SocialOutcome NetworkOutcome(SocialAnswer social) {
    switch (social) {
    case SocialAnswer::SignedIn: return SocialOutcome::SignedIn;
    case SocialAnswer::Cancelled: return SocialOutcome::Cancelled;
    case SocialAnswer::Error: return SocialOutcome::Error;
    case SocialAnswer::PostId: return SocialOutcome::PostId;
    case SocialAnswer::Simulated: break;
    }
    return SocialOutcome::Player;
}

// Simulated becomes Player here too, as in NetworkOutcome.
AdViewerOutcome ViewerOutcome(AdsOutcome ads) {
    switch (ads) {
    case AdsOutcome::Watched: return AdViewerOutcome::Watched;
    case AdsOutcome::Closed: return AdViewerOutcome::Closed;
    case AdsOutcome::Unavailable: return AdViewerOutcome::Unavailable;
    case AdsOutcome::Simulated: break;
    }
    return AdViewerOutcome::Player;
}

} // namespace

// The slot is found by T, not by Made, so a RecordingAddressOpener is reached as the session's
// AddressOpener. The session owns the object; the returned reference goes stale if the same T is
// made again.
template <class T, class Made, class... Args>
T& Game::MakeInSession(Args&&... args) {
    std::unique_ptr<T>& slot = session_.session().Get<std::unique_ptr<T>>();
    slot = std::make_unique<Made>(std::forward<Args>(args)...);
    return *slot;
}

Game::Game(const Options& options, engine::AudioSink* audio)
    : session_(), options_(options), assetDir_(present::assetDir()), content_(LoadContent(assetDir_)),
      loop_(GameWorld()), clock_(MakeClock(options)),
      engineRandom_(options.seed ? *options.seed : std::random_device{}()) {
    // The data folder is made only once everything the game reads has been found good.
    dataDir_ = OpenDataFolder(options.dataDir);
    dataLock_ = LockDataFolder(dataDir_);
    if (files::Log::Use) {
        std::string error;
        if (!files::Log::Use->OpenFile(dataDir_, error)) files::LogWarning(error);
    }
    // The session owns what the widgets and services reach by their own names for it.
    settings_ = &MakeInSession<engine::Settings>(LoadSettings(assetDir_, dataDir_));
    life_ = &MakeInSession<engine::AppLife>();
    AnalyticsJournal::Use = std::make_unique<AnalyticsJournal>(dataDir_, [this] { return clock_.utcSeconds(); });
    {
        std::string notice;
        DataPlayerSettings::Use = std::make_unique<DataPlayerSettings>(PlayerSettingsFile::Read(*settings_, notice));
        if (!notice.empty()) files::LogWarning("the player's settings: " + notice);
        DataPlayerSettings::Use->folder = dataDir_;
    }
    DataStatistics::Use = std::make_unique<DataStatistics>(DataStatistics::Load(dataDir_));
    DataDeeds::Use = std::make_unique<DataDeeds>();
    // A simulated player saves as often as a person over weeks of play in a minute: its files are
    // the same, but waiting for the disk at each would take most of the run.
    const bool syncWrites = options.bot.empty();
    DataStatistics::Use->syncWrites = syncWrites;
    writer_ = std::make_unique<SaveWriter>();
    DataStatistics::Use->writer = writer_.get();
    StaticInternet::networkMode = ReadNetworkMode(*settings_);
    if (options.headless)
        opener_ = &MakeInSession<engine::AddressOpener, engine::RecordingAddressOpener>();
    else
        opener_ = &MakeInSession<engine::AddressOpener, engine::SystemAddressOpener>();
    if (options.headless)
        clipboard_ = std::make_unique<engine::InProcessClipboard>();
    else
        clipboard_ = std::make_unique<present::SystemClipboard>();
    ID::clipboard = clipboard_.get();
    AdsServices::SetOutcome(ViewerOutcome(options.ads));
    SocialServices::SetOutcome(NetworkOutcome(options.social));
    ServiceStartUps::CloudMessaging();
    ServiceStartUps::Attribution(settings_);
    notifications_ = std::make_unique<KinetMobileNotifications>(dataDir_, [this] { return clock_.utcSeconds(); });
    DeveloperKeys::SetEnabled(options.dev);
    // The engine's own draws (flight directions, scatter) repeat with the seed too.
    U::SeedRandom(options.seed ? *options.seed : std::random_device{}());

    scene_ = std::make_unique<engine::Scene>(engine::ScriptTypes::shared(), content_.layers, &content_.prefabs, audio);
    physics_ = std::make_unique<engine::Physics>(*scene_);
    pointer_ = std::make_unique<PointerInput>(*scene_);
    Level::scene = scene_.get();
    loop_.sceneObjectSteps = [this](float dt) { scene_->update(dt); };
    loop_.physicsStep = [this](float) { physics_->step(); };
    EntityObjects::Install(GameWorld());
    RegisterProcessors();

    SavePlace place{dataDir_, [this] { return deviceTime(); }};
    place.bootClock = [this] { return BootStamp{clock_.bootId(), clock_.bootMilliseconds()}; };
    place.syncWrites = syncWrites;
    place.keepFolder = [this] { KeepDataFolder(); };
    autoSave_ = std::make_unique<OnOffLineAutoSave_Mono>(place, writer_.get());
    autoSave_->levelStarted = [this] { return scene_->index() == kLevelScene && DataGame::Use != nullptr; };
    ID::monoAutoSave = autoSave_.get();
    life_->subscribe([this](engine::AppLife::Event event) {
        switch (event) {
        case engine::AppLife::Event::Pause:
            autoSave_->OnApplicationPause(true);
            notifications_->OnApplicationPause();
            if (DataStatistics::Use) DataStatistics::Use->Save();
            break;
        case engine::AppLife::Event::Resume: autoSave_->OnApplicationPause(false); break;
        case engine::AppLife::Event::Focus: autoSave_->OnApplicationFocus(true); break;
        }
    });

    loc::Localization& l10n = GameLocalization();
    l10n.loadFolder(assetDir_ / "i18n");
    // The language the player picked stands for the device's, unless the command line names one.
    const std::string& picked = DataPlayerSettings::Use->language;
    if (options.language.empty() && !picked.empty() && l10n.hasLanguage(picked))
        l10n.setDeviceLanguage(picked);
    else
        l10n.setDeviceLanguage(loc::deviceLanguage(options.language));
    l10n.setRemoteSource({dataDir_ / "remote_terms.json", assetDir_ / "i18n" / "remote" / "terms.json"});
    l10n.pollRemote();
    // The session's package starts in English; the loading screen already speaks the device's language when we ship it,
    // and the level's language widget confirms the choice once the remote terms are in.
    const std::optional<std::string>& device = l10n.deviceLanguage();
    if (device && *device != loc::kEnglish && l10n.hasLanguage(*device)) l10n.setLanguage(*device);
    UseGameLocalizationForMoneyText();
}

Game::~Game() {
    // The last saves reach the disk (and log any failure) before anything goes.
    writer_->Wait();
    if (DataStatistics::Use) DataStatistics::Use->writer = nullptr;
    if (files::Log::Use) files::Log::Use->CloseFile();
    // The scene's objects go before the scene; the rest of the run's state goes with the session.
    GameWorld().clear();
    pointer_.reset();
    physics_.reset();
    scene_.reset();
    Level::scene = nullptr;
}

void Game::KeepDataFolder() {
    if (dataLock_->Holds(dataDir_)) return;
    // Removed while the game ran (the save that follows writes both records into the new one):
    // unlocked, a second game could start on it and tear the saves.
    std::error_code ignored;
    std::filesystem::create_directories(dataDir_, ignored);
    bool busy = false;
    std::string error;
    std::unique_ptr<files::FolderLock> lock = files::FolderLock::Take(dataDir_, busy, error);
    if (busy)
        throw GameError("the data folder " + dataDir_.string() +
                        " was removed while the game ran and another game now runs with it; this game stops "
                        "without saving");
    if (!lock)
        throw GameError("the data folder " + dataDir_.string() + " was removed while the game ran and cannot be "
                        "made again: " + error);
    dataLock_ = std::move(lock);
    files::LogWarning("the data folder " + dataDir_.string() + " was removed while the game ran; it is made again");
    if (files::Log::Use && !files::Log::Use->OpenFile(dataDir_, error)) files::LogWarning(error);
}

loc::Localization& Game::localization() { return GameLocalization(); }

void Game::start() { enterScene(kLoaderScene, {}); }

void Game::frame(float unscaledDelta) {
    loop_.RunFrame(unscaledDelta);
    const float dt = GameWorld().time().delta;
    scene_->animate(dt);
    scene_->flush();
    clock_.tick(unscaledDelta);
    time_ += dt;
    ++frames_;
    sinceRemotePoll_ += unscaledDelta;
    if (sinceRemotePoll_ >= kRemotePollSeconds) {
        sinceRemotePoll_ = 0;
        GameLocalization().pollRemote();
    }
    // What changed in this frame is on disk before the next one, and before a scene change reads it.
    autoSave_->EndOfFrame();
    if (std::optional<SceneChange::Request> request = SceneChange::TakeRequest())
        enterScene(request->index, request->progress);
}

// An index outside the content's scenes is ignored and the current scene stays. The progress
// function may be empty, as it is from start(); otherwise it hears 0 before the work and 1 after
// it.
void Game::enterScene(int index, const std::function<void(float)>& progress) {
    if (index < 0 || index >= int(content_.scenes.size())) return;
    if (progress) progress(0);
    // The scene end: every entity, processor and routine of the old scene goes.
    GameWorld().clear();
    scene_->flush();
    // The level's set-up receives its hooks after the old world is cleared and before the new
    // scene's objects are loaded.
    if (index == kLevelScene) StarterLevel::Setup(levelHooks());
    scene_->load(content_.scenes[std::size_t(index)]);
    if (progress) progress(1);
}

StarterLevelHooks Game::levelHooks() {
    StarterLevelHooks hooks;
    // tweeny keeps no shared pool and Box2D no contact records to reuse: nothing to set up there.
    hooks.engineRandom = [this] { return std::uniform_int_distribution<uint32_t>(1, 9999)(engineRandom_); };
    hooks.collectAnimSetup = CollectAnimSetup;
    SavePlace place = autoSave_->place();
    // The saved game is read once per start: the region's set-up reads it, the game's takes its
    // game record.
    auto saved = std::make_shared<SavedGame>();
    OnOffLineAutoSave_Mono* saver = autoSave_.get();
    hooks.loadDataRegion = [place, saved, saver] {
        saver->Settle();
        *saved = ReadSavedGame(place);
        // The level starts on what is on disk now, an imported game included: it saves again.
        saver->ReleaseHold();
        DataRegion::Use = std::make_unique<DataRegion>();
        DataRegion::Use->Setup(place, *saved);
    };
    hooks.loadDataValue = [] {
        DataValue::Use = std::make_unique<DataValue>();
        DataValue::Use->Setup();
    };
    hooks.loadDataGame = [place, saved] {
        DataGame::Use = std::make_unique<DataGame>();
        DataGame::Use->Setup(place, std::move(saved->game));
    };
    hooks.loadDataResources = [] { DataResources::Use = std::make_unique<DataResources>(); };
    hooks.loadDataShopRegion5 = [] {
        DataShopRegion5::Use = std::make_unique<DataShopRegion5>();
        DataShopRegion5::Use->Setup();
    };
    hooks.loadView = ID::monoLoad;
    return hooks;
}

void Game::pause() { life_->pause(); }
void Game::resume() { life_->resume(); }
void Game::focus() { life_->focus(); }

// The pause must come before the skip, so that the save carries the time of leaving. With 3600
// seconds, the focus at the end then sees a clock an hour past that save.
void Game::away(double seconds) {
    pause();
    clock_.skip(seconds);
    resume();
    focus();
}

void Game::quit() { pause(); }

bool Game::save() { return autoSave_->Save(); }

// Parts of a millisecond are dropped, not rounded: 12.3456 seconds becomes 12345 ms.
DeviceTime Game::deviceTime() const {
    // The instant, to the millisecond of a save's date-time.
    return DeviceTime(std::chrono::milliseconds(int64_t(std::floor(clock_.utcSeconds() * 1000))));
}

} // namespace app
