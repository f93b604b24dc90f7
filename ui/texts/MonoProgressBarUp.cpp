/*
 * Sets a bar's fill to the share of the offline limit, each time it is enabled or SetProgress is
 * called.
 */
#include "ui/texts/MonoProgressBarUp.h"

#include "economy/DataGame.h"
#include "economy/Ut_Offline.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

#include <algorithm>

const bool registered = engine::registerScript<MonoProgressBarUp>("MonoProgressBarUp");

void MonoProgressBarUp::configure(const engine::Fields& fields) { fields.object("imageBar", imageBar); }

void MonoProgressBarUp::onEnable() { SetProgress(); }

void MonoProgressBarUp::SetProgress() {
    // Without a bar, its image or game data the fill stays as it was.
    if (!imageBar || !imageBar->image || !DataGame::Use) return;
    const double fill = DataGame::Use->limitOfflineSeconds / Ut::constSecondsMax;
    // A share of 1.2 is drawn as 1, a full bar.
    imageBar->image->fillAmount = float(std::clamp(fill, 0.0, 1.0));
}
