/*
 * Walks parsed JSON with light nodes, each a pointer into the document plus the item and field
 * path that its errors quote. Open parses the file, indexing and Elements lead to child nodes, and
 * the typed readings check a value before they convert it. All nodes of a file share one Document,
 * where indexing records which fields were asked for. RejectUnreadFields compares that record with
 * the tree, so it has to run after the last reading.
 */
#include "catalogue/ContentNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <fstream>
#include <unordered_set>

namespace dishwave::catalogue {

using nlohmann::json;

// Nodes hold raw pointers into root and fallbacks, so root must stay as it is once nodes exist,
// and fallbacks is a deque because emplace_back leaves its earlier elements in place. readFields
// goes by address, not by name: the same field in two items counts separately.
struct ContentNode::Document {
    std::string file;
    json root;
    std::deque<json> fallbacks;
    std::unordered_set<const json*> readFields;
};

namespace {

// Empty for anything but a record with an id.
std::string IdOf(const json& record) {
    const auto id = record.find("id");
    return id != record.end() && id->is_string() ? id->get<std::string>() : "";
}

} // namespace

ContentNode ContentNode::Open(const std::filesystem::path& file) {
    ContentNode node;
    node.document = std::make_shared<Document>(file.string());
    std::ifstream stream(file);
    node.Check(stream.is_open(), "the file cannot be opened");
    try {
        node.document->root = json::parse(stream);
    } catch (const std::exception& error) {
        node.Fail(fmt::format("this is not valid JSON ({})", error.what()));
    }
    node.value = &node.document->root;
    node.item = IdOf(*node.value);
    return node;
}

// An absent record gives an absent child with the longer path, so node["a"]["b"] fails only when b
// is read as a needed value, and then as field a.b. A JSON null counts as present.
ContentNode ContentNode::operator[](const std::string& name) const {
    Check(!IsPresent() || value->is_object(), "must be a record in braces");
    ContentNode child = *this;
    child.field += field.empty() ? name : "." + name;
    child.value = IsPresent() && value->contains(name) ? &value->at(name) : nullptr;
    document->readFields.insert(child.value);
    return child;
}

ContentNode ContentNode::Or(const json& fallback) const {
    ContentNode node = *this;
    if (!IsPresent()) {
        node.value = &document->fallbacks.emplace_back(fallback);
    }
    return node;
}

std::string ContentNode::Text() const {
    Check(Required().is_string(), "must be a text in quotes");
    return value->get<std::string>();
}

bool ContentNode::Flag() const {
    Check(!IsPresent() || value->is_boolean(), "must be true or false");
    return IsPresent() && value->get<bool>();
}

int ContentNode::Whole(int least, int most) const {
    Check(Required().is_number_integer(), "must be a whole number");
    // Compared as a double before the conversion, so 3000000000 is refused as too large instead of
    // being wrapped into an int.
    const auto number = value->get<double>();
    Check(number >= least, fmt::format("must be at least {}", least));
    Check(number <= most, fmt::format("must be at most {}", most));
    return value->get<int>();
}

float ContentNode::Number(float most) const {
    Check(Required().is_number(), "must be a number");
    const auto number = value->get<double>();
    Check(number >= 0, "must not be negative");
    Check(number <= most, fmt::format("must be at most {}", most));
    return static_cast<float>(number);
}

float ContentNode::Positive() const {
    // Tested after the narrowing to float: 1e-60 is above 0 as a double but becomes 0 here and is
    // refused.
    const float number = Number();
    Check(number > 0, "must be above 0");
    return number;
}

std::vector<ContentNode> ContentNode::Elements() const {
    if (!IsPresent()) {
        return {};
    }
    Check(value->is_array(), "must be a list in square brackets");
    std::vector<ContentNode> elements;
    for (const json& element : *value) {
        ContentNode node = *this;
        node.value = &element;
        // In a list that is the whole file an id names the item; deeper down it joins the path. A
        // third goal without an id gives goals[2], since size() is still the index of the element
        // at hand.
        if (const std::string id = IdOf(element); id.empty()) {
            node.field += fmt::format("[{}]", elements.size());
        } else if (value == &document->root) {
            node.item = id;
        } else {
            node.field += fmt::format("[\"{}\"]", id);
        }
        elements.push_back(std::move(node));
    }
    return elements;
}

ContentNode ContentNode::AtLeast(std::size_t count) const {
    Check(Elements().size() >= count, fmt::format("must list at least {}", count));
    return *this;
}

void ContentNode::Check(bool isSound, const std::string& problem) const {
    if (!isSound) {
        Fail(problem);
    }
}

void ContentNode::Fail(const std::string& problem) const {
    std::string place = document->file;
    if (!item.empty()) {
        place += fmt::format(", item \"{}\"", item);
    }
    if (!field.empty()) {
        place += ", field " + field;
    }
    throw ContentError(place + ": " + problem);
}

const json& ContentNode::Required() const {
    Check(IsPresent(), "is missing");
    return *value;
}

int ContentNode::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto* name = std::ranges::find(names, Text());
    Check(name != names.end(), fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<int>(name - names.begin());
}

void ContentNode::RejectUnreadFields() const {
    if (value->is_array()) {
        std::ranges::for_each(Elements(), &ContentNode::RejectUnreadFields);
    } else if (value->is_object()) {
        for (const auto& [name, member] : value->items()) {
            // Looked up before the next line, because indexing adds the member to readFields and
            // would make every field look read.
            const bool wasRead = document->readFields.contains(&member);
            const ContentNode child = (*this)[name];
            child.Check(wasRead, "there is no such field");
            child.RejectUnreadFields();
        }
    }
}

} // namespace dishwave::catalogue
