// The few values that belong to this device rather than to the account, such as the accepted policy.
// Every change is saved at once. A file that is damaged or cannot be written is logged, and the game goes on.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace dishwave::inline platform {

struct Folders;

class Preferences {
public:
    explicit Preferences(const Folders& folders);

    [[nodiscard]] bool HasKey(const std::string& key) const { return values.contains(key); }
    [[nodiscard]] int GetInt(const std::string& key, int fallback = 0) const;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

private:
    using Value = std::variant<int, std::string>;

    void Set(const std::string& key, const Value& value);
    void Load();
    void Save();

    std::string file;
    std::map<std::string, Value> values;
    bool isSaved = true;
};

} // namespace dishwave::inline platform
