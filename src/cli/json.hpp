#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A small streaming JSON writer: enough for the script output, always valid UTF-8 escapes.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view value);
    void Int(long long value);
    void Bool(bool value);
    void StringArray(const std::vector<std::string>& values);

    const std::string& str() const { return out_; }

private:
    void Separate();
    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

std::string JsonEscape(std::string_view text);

}  // namespace cli
