// A value in a content file that knows where it stands, so that whatever is wrong with it is reported with its file,
// item and field. Every reading either gives a value of the kind asked for or throws a ContentError.
#pragma once

#include "catalogue/interfaces/ClientCollection.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>

namespace dishwave::catalogue {

class ContentNode {
public:
    // Hands the whole file to `read`. A field that it never asks for is an error: a misspelt name would otherwise
    // pass for a field that was left out.
    template <class Read>
    static auto ReadFile(const std::filesystem::path& file, Read read) {
        const ContentNode root = Open(file);
        auto result = read(root);
        root.RejectUnreadFields();
        return result;
    }

    // A field of this record, which may be absent, as may the record itself.
    ContentNode operator[](const std::string& name) const;
    [[nodiscard]] bool IsPresent() const { return value != nullptr; }
    // This value, or the default when it is absent.
    [[nodiscard]] ContentNode Or(const nlohmann::json& fallback) const;

    [[nodiscard]] std::string Text() const;
    // False when absent.
    [[nodiscard]] bool Flag() const;
    [[nodiscard]] int Whole(int least = 0, int most = std::numeric_limits<int>::max()) const;
    [[nodiscard]] float Number(float most = std::numeric_limits<float>::max()) const;
    [[nodiscard]] float Positive() const;
    [[nodiscard]] float Chance() const { return Number(1); }

    // The names are those of the enumerators, in their order.
    template <class Enum>
    [[nodiscard]] Enum OneOf(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    template <class T>
    [[nodiscard]] std::string IdIn(const ClientCollection<T>& collection) const {
        std::string id = Text();
        Check(collection.GetItemById(id) != nullptr, "\"" + id + "\" is not a known id");
        return id;
    }

    // Empty when absent.
    [[nodiscard]] std::vector<ContentNode> Elements() const;
    [[nodiscard]] ContentNode AtLeast(std::size_t count) const;

    // Each element as `read(element, context...)` makes it.
    template <class Read, class... Context>
    [[nodiscard]] auto Each(Read read, const Context&... context) const {
        std::vector<std::invoke_result_t<Read, const ContentNode&, const Context&...>> list;
        for (const ContentNode& element : Elements()) {
            list.push_back(std::invoke(read, element, context...));
        }
        return list;
    }

    template <class T>
    [[nodiscard]] std::vector<std::string> IdsIn(const ClientCollection<T>& collection) const {
        return Each(&ContentNode::IdIn<T>, collection);
    }

    void Check(bool isSound, const std::string& problem) const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    struct Document;

    static ContentNode Open(const std::filesystem::path& file);
    [[nodiscard]] const nlohmann::json& Required() const;
    [[nodiscard]] int IndexAmong(std::initializer_list<std::string_view> names) const;
    void RejectUnreadFields() const;

    std::shared_ptr<Document> document;
    const nlohmann::json* value = nullptr;
    // The id of the item that this value belongs to, and the way from that item down to it.
    std::string item;
    std::string field;
};

} // namespace dishwave::catalogue
