#pragma once
// One answer of the game server read as a JSON object, with the loose readings the server's
// answers need: result codes as text or number, levels as a leading integer, ids as text.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sproutfall::gaming::_HttpRequestService {

class ServerAnswer {
public:
    // The answer when the text is a JSON object; none for anything else.
    static std::optional<ServerAnswer> parse(const std::string& text);

    // Whether result_code holds the code, as the text itself or as the number it spells.
    bool resultCodeIs(const std::string& code) const;
    // The leading integer of the key's text, or the integer part of its number; 0 when the key
    // is missing, holds no leading integer or a value beyond 32 bits.
    int32_t integer(const char* key) const;
    // The key's text, or the decimal text of its number; none when missing or of another kind.
    std::optional<std::string> text(const char* key) const;

private:
    explicit ServerAnswer(nlohmann::json object) : object_(std::move(object)) {}
    const nlohmann::json* find(const char* key) const;

    nlohmann::json object_;
};

}  // namespace sproutfall::gaming::_HttpRequestService
