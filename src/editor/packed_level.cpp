// A level as the undo history keeps it.
#include "editor/packed_level.h"

namespace editor {

namespace {

// Codes from 0 to 254 take one byte; a damaged file's other codes are kept exactly beside.
constexpr std::uint8_t kEscape = 255;

// Folds one value into the running hash, low byte first by shifting, so the result does not depend
// on the machine's byte order.
std::size_t mix(std::size_t hash, std::uint64_t value) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
        hash ^= static_cast<std::size_t>((value >> (8 * i)) & 0xFF);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Going through 32 unsigned bits keeps a negative code from spreading its sign over the upper
// half: -1 gives 0xFFFFFFFF, not 64 set bits.
std::uint64_t asBits(game::CellCode code) {
    return static_cast<std::uint32_t>(code);
}

} // namespace

PackedLevel::PackedLevel(const game::tlevel& level)
    : width_(level.width()), height_(level.height()), time_(level.time), start_(level.start),
      teleportTarget_(level.teleportTarget), hash_(hashOf(level)) {
    cells_.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (const auto& column : level.grid) {
        for (const game::CellCode code : column) {
            // 255 itself fails this test too, since as a byte it would read as the mark. Codes 3,
            // 255, -1 give the bytes 3, 255, 255 and the pairs (1, 255), (2, -1).
            if (code >= 0 && code < kEscape) {
                cells_.push_back(static_cast<std::uint8_t>(code));
            } else {
                // The size before the push is this cell's own index. The pairs end up in cell
                // order, which holds and unpack rely on.
                oddCodes_.emplace_back(static_cast<std::uint32_t>(cells_.size()), code);
                cells_.push_back(kEscape);
            }
        }
    }
}

// Covers the same fields that holds compares, so a field added to one must go into the other.
// Equal hashes alone prove nothing; holds settles it.
std::size_t PackedLevel::hashOf(const game::tlevel& level) {
    std::size_t hash = 14695981039346656037ULL;
    for (const int value : {level.width(), level.height(), level.time, level.start.x, level.start.y,
                            level.teleportTarget.x, level.teleportTarget.y}) {
        hash = mix(hash, asBits(value));
    }
    for (const auto& column : level.grid) {
        for (const game::CellCode code : column) {
            hash = (hash ^ asBits(code)) * 1099511628211ULL;
        }
    }
    return hash;
}

bool PackedLevel::holds(const game::tlevel& level) const {
    if (level.width() != width_ || level.height() != height_ || level.time != time_ ||
        !(level.start == start_) || !(level.teleportTarget == teleportTarget_)) {
        return false;
    }
    std::size_t i = 0;
    auto odd = oddCodes_.begin();
    for (const auto& column : level.grid) {
        // Each column is measured because i walks cells_ without a bounds check of its own.
        if (static_cast<int>(column.size()) != height_) {
            return false;
        }
        for (const game::CellCode code : column) {
            const std::uint8_t byte = cells_[i];
            if (byte == kEscape) {
                if (odd == oddCodes_.end() || odd->second != code) {
                    return false;
                }
                ++odd;
            } else if (code != byte) {
                return false;
            }
            ++i;
        }
    }
    return true;
}

game::tlevel PackedLevel::unpack() const {
    game::tlevel level;
    level.grid.assign(static_cast<std::size_t>(width_),
                      std::vector<game::CellCode>(static_cast<std::size_t>(height_)));
    std::size_t i = 0;
    auto odd = oddCodes_.begin();
    for (auto& column : level.grid) {
        for (game::CellCode& code : column) {
            const std::uint8_t byte = cells_[i++];
            // odd moves on only at a mark, and the constructor stored one pair per mark, so the
            // two stay in step.
            code = byte == kEscape ? (odd++)->second : byte;
        }
    }
    level.blocksLeft = 0;
    level.time = time_;
    level.start = start_;
    level.teleportTarget = teleportTarget_;
    return level;
}

std::size_t PackedLevel::bytes() const {
    // Counts the room reserved, not just the part in use. sizeof does not evaluate front(), so an
    // empty oddCodes_ does no harm.
    return sizeof(PackedLevel) + cells_.capacity() +
           oddCodes_.capacity() * sizeof(oddCodes_.front());
}

} // namespace editor
