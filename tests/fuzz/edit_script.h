// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The byte layout of a fuzz input: one byte choosing the catalogue window,
// then edits of its code box until the bytes run out. The fuzz target reads
// it and the seed writer writes it, so both take it from here.
//
//   Type     position, character
//   Delete   position, count (1 + byte)
//   Paste    position, length, that many bytes
//   Replace  length, that many bytes
//   Clear    -
//
// A position byte past the end of the text means the end, where most typing
// happens. Missing bytes read as zero.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vornix::fuzz {

enum class Op : std::uint8_t { Type, Delete, Paste, Replace, Clear };
inline constexpr int opCount = 5;

class ScriptReader {
public:
    ScriptReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return pos_ >= size_; }
    std::uint8_t byte() { return done() ? 0 : data_[pos_++]; }
    Op op() { return static_cast<Op>(byte() % opCount); }
    std::size_t position(std::size_t textLength)
    {
        const std::size_t b = byte();
        return b < textLength ? b : textLength;
    }
    // A length byte, then at most that many bytes: fewer where the input ends.
    std::string_view text()
    {
        const std::size_t wanted = byte();
        const std::size_t n = wanted < size_ - pos_ ? wanted : size_ - pos_;
        std::string_view s(reinterpret_cast<const char *>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace vornix::fuzz
