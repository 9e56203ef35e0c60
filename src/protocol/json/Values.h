#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Wire {

/// A string that is written as null until something is assigned to it. Null reads as the empty text.
class Text : public std::string {
public:
    Text() = default;
    Text(std::string text) : std::string(std::move(text)), m_assigned(true) {}
    Text(std::string_view text) : Text(std::string(text)) {}
    Text(const char* text) : Text(std::string(text)) {}

    bool isNull() const { return !m_assigned && empty(); }

private:
    bool m_assigned = false;
};

/// A vector that is written as null until something is assigned or added to it. Null reads as the empty list.
/// `{}` is null; an empty std::vector is written as [].
template <class T>
class List : public std::vector<T> {
public:
    List() = default;
    List(std::vector<T> items) : std::vector<T>(std::move(items)), m_assigned(true) {}
    List(std::initializer_list<T> items) : std::vector<T>(items), m_assigned(true) {}

    bool isNull() const { return !m_assigned && this->empty(); }

private:
    bool m_assigned = false;
};

/// A small map, keyed by std::string or int, that keeps its entries in the order they were added.
template <class Key, class T>
class Map : public std::vector<std::pair<Key, T>> {
public:
    using std::vector<std::pair<Key, T>>::vector;

    const T* find(const Key& key) const {
        for (const auto& entry : *this)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    T& operator[](const Key& key) {
        for (auto& entry : *this)
            if (entry.first == key)
                return entry.second;
        return this->emplace_back(key, T{}).second;
    }
};

} // namespace Wire
