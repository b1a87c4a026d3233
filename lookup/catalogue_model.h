// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A catalogue entry binds a few codes to the texts it writes into the four
// output fields. A write is either absent (the field is left alone) or a
// text, which may be empty; the two must stay distinguishable because an
// empty write erases what an earlier matching entry wrote.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace vornix {

enum class Field { Title, AlbumTitle, Time, Author };
inline constexpr std::array<Field, 4> allFields{Field::Title, Field::AlbumTitle, Field::Time, Field::Author};

// The control name of an output field, as the windows and the table dump call it.
constexpr std::string_view fieldName(Field f)
{
    switch (f) {
    case Field::Title: return "txtTitle";
    case Field::AlbumTitle: return "txtAlbumTitle";
    case Field::Time: return "txtTime";
    case Field::Author: return "txtAuthor";
    }
    return {};
}

using Write = std::optional<std::string_view>;
// Spelled in the data where an entry leaves a field alone; "" writes it empty.
inline constexpr std::nullopt_t alone = std::nullopt;

// The codes of one entry: two as a rule, four at most.
class Codes {
public:
    static constexpr std::size_t capacity = 4;
    constexpr Codes(std::initializer_list<std::string_view> codes)
    {
        if (codes.size() == 0 || codes.size() > capacity)
            throw "an entry has one to four codes"; // a compile error in constant data
        for (std::string_view c : codes)
            items_[count_++] = c;
    }
    constexpr std::span<const std::string_view> all() const { return {items_.data(), count_}; }

private:
    std::array<std::string_view, capacity> items_{};
    std::size_t count_ = 0;
};

struct Entry {
    Codes codes;
    Write title;
    Write album;
    Write time;
    Write author;

    constexpr const Write &write(Field f) const
    {
        switch (f) {
        case Field::Title: return title;
        case Field::AlbumTitle: return album;
        case Field::Time: return time;
        case Field::Author: return author;
        }
        return title;
    }
};

// The entries of one album, or of one group of recordings outside the albums.
struct Section {
    std::span<const Entry> entries;
};

using Catalogue = std::span<const Section>;

} // namespace vornix
