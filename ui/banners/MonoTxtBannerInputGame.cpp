/*
 * Supplies one number, read from the scene data, as decimal text to whoever asks for it by its
 * parameter name.
 */
#include "ui/banners/MonoTxtBannerInputGame.h"

#include "platform/engine/Fields.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoTxtBannerInputGame>("MonoTxtBannerInputGame");

void MonoTxtBannerInputGame::configure(const engine::Fields& fields) {
    BannerInputGameNum0 = fields.get<int>("BannerInputGameNum0", 0);
}

std::optional<std::string> MonoTxtBannerInputGame::parameterValue(std::string_view name) const {
    if (name == "BannerInputGameNum0") return std::to_string(BannerInputGameNum0);
    // Any other name gets nullopt, so an unknown name cannot be mistaken for the value 0.
    return std::nullopt;
}
