/*
 * Answers requests for a named text parameter from seven fields that are loaded from scene data,
 * six of them integers and one a string.
 */
#include "ui/texts/MonoTxtParamsInsert.h"

#include "platform/engine/Fields.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoTxtParamsInsert>("MonoTxtParamsInsert");

void MonoTxtParamsInsert::configure(const engine::Fields& fields) {
    num0 = fields.get<int>("num0", 0);
    num1 = fields.get<int>("num1", 0);
    num2 = fields.get<int>("num2", 0);
    num_auditor_start = fields.get<int>("num_auditor_start", 0);
    num_boss_start = fields.get<int>("num_boss_start", 0);
    num_boss_end = fields.get<int>("num_boss_end", 0);
    num_auditor_end = fields.get<std::string>("num_auditor_end", "");
}

// The match is exact, case included, and an unknown name gives nullopt. Fields are read at the
// moment of the call, so a value changed at run time appears in the next answer. num_auditor_end
// is returned as it stands and need not be a number.
std::optional<std::string> MonoTxtParamsInsert::parameterValue(std::string_view name) const {
    if (name == "num0") return std::to_string(num0);
    if (name == "num1") return std::to_string(num1);
    if (name == "num2") return std::to_string(num2);
    if (name == "num_auditor_start") return std::to_string(num_auditor_start);
    if (name == "num_boss_start") return std::to_string(num_boss_start);
    if (name == "num_boss_end") return std::to_string(num_boss_end);
    if (name == "num_auditor_end") return num_auditor_end;
    return std::nullopt;
}
