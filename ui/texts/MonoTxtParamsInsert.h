#pragma once

#include "ui/texts/MonoParameterProvider.h"

#include <string>

// The generic parameter provider of banner texts ("MonoTxtParamsInsert"; every field below may
// be set in scene data, and the auditor sets its two at run time). Each parameter is the field of
// the same name, as decimal text.
class MonoTxtParamsInsert : public MonoParameterProvider {
public:
    void configure(const engine::Fields& fields) override;
    std::optional<std::string> parameterValue(std::string_view name) const override;
    std::optional<std::string> GetParameterValue(std::string_view ParamName) const { return parameterValue(ParamName); }

    int num0 = 0, num1 = 0, num2 = 0;
    int num_auditor_start = 0;
    int num_boss_start = 0, num_boss_end = 0;
    std::string num_auditor_end;
};
