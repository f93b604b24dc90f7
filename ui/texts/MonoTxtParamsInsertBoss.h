#pragma once

#include "ui/texts/MonoParameterProvider.h"

// The parameter provider of the texts about what gangsters do ("MonoTxtParamsInsertBoss", on the
// gangster information banner): each time it is enabled it takes the gangsters of the game state,
//   bossNum0  each gangster's income bonus in percent (power × 100, halves to the even neighbour)
//   bossNum1  the number of gangsters
//   bossNum2  their bonus together, bossNum0 × bossNum1
// and joins the providers, so its texts are localised again with these values.
class MonoTxtParamsInsertBoss : public MonoParameterProvider {
public:
    void onEnable() override;
    std::optional<std::string> parameterValue(std::string_view name) const override;
    std::optional<std::string> GetParameterValue(std::string_view ParamName) const { return parameterValue(ParamName); }

    double bossNum0 = 0, bossNum1 = 0, bossNum2 = 0;
};
