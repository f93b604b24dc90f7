#pragma once

#include "ui/texts/MonoParameterProvider.h"

// The welcome-back banner's parameter provider ("MonoTxtBannerInputGame"; field
// "BannerInputGameNum0", set in data only): answers "BannerInputGameNum0".
class MonoTxtBannerInputGame : public MonoParameterProvider {
public:
    void configure(const engine::Fields& fields) override;
    std::optional<std::string> parameterValue(std::string_view name) const override;
    std::optional<std::string> GetParameterValue(std::string_view ParamName) const { return parameterValue(ParamName); }

    int BannerInputGameNum0 = 0;
};
