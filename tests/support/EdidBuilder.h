// Builds EDID bytes for tests: a base block with named fields, detailed timings, descriptors,
// and CTA-861 and DisplayID extension blocks. Every case states only the bytes it changes.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fjelmira::testing {

using Block = std::array<std::uint8_t, 128>;
using Bytes = std::vector<std::uint8_t>;

// Sets the last byte of a 128-byte block so that the block sums to 0 modulo 256.
inline void FixChecksum(Block& block) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < 127; ++i) {
        sum += block[i];
    }
    block[127] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

// The values of one 18-byte detailed timing descriptor, as a person reads them.
struct DtdSpec {
    double PixelClockMHz = 148.5;
    int HActive = 1920;
    int HBlank = 280;
    int VActive = 1080;  // lines of one field when interlaced
    int VBlank = 45;
    int HSyncOffset = 88;
    int HSyncWidth = 44;
    int VSyncOffset = 4;
    int VSyncWidth = 5;
    int ImageWidthMm = 600;
    int ImageHeightMm = 340;
    std::uint8_t Flags = 0x1E;  // digital separate sync, both polarities positive
};

// 1920x1080 at 60 Hz, 148.5 MHz: the usual preferred timing of a full-HD monitor.
inline DtdSpec Dtd1080p60() {
    return {};
}

// 1280x720 at 60 Hz, 74.25 MHz, with the CTA-861 sync of that mode.
inline DtdSpec Dtd720p60() {
    return {.PixelClockMHz = 74.25,
            .HActive = 1280,
            .HBlank = 370,
            .VActive = 720,
            .VBlank = 30,
            .HSyncOffset = 110,
            .HSyncWidth = 40,
            .VSyncOffset = 5,
            .VSyncWidth = 5};
}

inline std::array<std::uint8_t, 18> EncodeDtd(const DtdSpec& s) {
    const auto clock = static_cast<unsigned>(std::lround(s.PixelClockMHz * 100.0));
    const auto lo = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    const auto hi4 = [](int v) { return static_cast<std::uint8_t>((v >> 8) & 0x0F); };
    std::array<std::uint8_t, 18> d{};
    d[0] = static_cast<std::uint8_t>(clock & 0xFF);
    d[1] = static_cast<std::uint8_t>((clock >> 8) & 0xFF);
    d[2] = lo(s.HActive);
    d[3] = lo(s.HBlank);
    d[4] = static_cast<std::uint8_t>((hi4(s.HActive) << 4) | hi4(s.HBlank));
    d[5] = lo(s.VActive);
    d[6] = lo(s.VBlank);
    d[7] = static_cast<std::uint8_t>((hi4(s.VActive) << 4) | hi4(s.VBlank));
    d[8] = lo(s.HSyncOffset);
    d[9] = lo(s.HSyncWidth);
    d[10] = static_cast<std::uint8_t>(((s.VSyncOffset & 0x0F) << 4) | (s.VSyncWidth & 0x0F));
    d[11] = static_cast<std::uint8_t>(
        (((s.HSyncOffset >> 8) & 3) << 6) | (((s.HSyncWidth >> 8) & 3) << 4) |
        (((s.VSyncOffset >> 4) & 3) << 2) | ((s.VSyncWidth >> 4) & 3));
    d[12] = lo(s.ImageWidthMm);
    d[13] = lo(s.ImageHeightMm);
    d[14] = static_cast<std::uint8_t>((hi4(s.ImageWidthMm) << 4) | hi4(s.ImageHeightMm));
    d[15] = 0;
    d[16] = 0;
    d[17] = s.Flags;
    return d;
}

// A display descriptor: 00 00 00 tag 00, then 13 bytes of data.
inline std::array<std::uint8_t, 18> EncodeDescriptor(
    std::uint8_t tag, std::initializer_list<std::uint8_t> data = {}) {
    std::array<std::uint8_t, 18> d{};
    d[3] = tag;
    std::size_t i = 5;
    for (const auto b : data) {
        if (i >= 18) {
            throw std::length_error("descriptor data longer than 13 bytes");
        }
        d[i++] = b;
    }
    return d;
}

// A text descriptor (name 0xFC, serial 0xFF, text 0xFE) the way monitors store them: the text,
// a line feed, then blanks up to 13 bytes.
inline std::array<std::uint8_t, 18> EncodeTextDescriptor(std::uint8_t tag, std::string_view text) {
    if (text.size() > 13) {
        throw std::length_error("descriptor text longer than 13 bytes");
    }
    std::array<std::uint8_t, 18> d{};
    d[3] = tag;
    std::size_t i = 5;
    for (const char c : text) {
        d[i++] = static_cast<std::uint8_t>(c);
    }
    if (i < 18) {
        d[i++] = 0x0A;
    }
    while (i < 18) {
        d[i++] = 0x20;
    }
    return d;
}

class EdidBuilder {
  public:
    // A valid header, EDID 1.4, every other field 0, the eight standard timing slots unused
    // (01 01) and the four descriptor slots holding dummy descriptors (tag 0x10).
    EdidBuilder() {
        base_.fill(0);
        constexpr std::uint8_t header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
        for (std::size_t i = 0; i < 8; ++i) {
            base_[i] = header[i];
        }
        base_[18] = 1;
        base_[19] = 4;
        for (std::size_t i = 38; i < 54; ++i) {
            base_[i] = 0x01;
        }
        for (int slot = 0; slot < 4; ++slot) {
            Slot(slot, EncodeDescriptor(0x10));
        }
    }

    EdidBuilder& Set(std::size_t offset, std::uint8_t value) {
        base_.at(offset) = value;
        return *this;
    }
    EdidBuilder& SetBytes(std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
        for (const auto b : bytes) {
            base_.at(offset++) = b;
        }
        return *this;
    }

    // Three capital letters, packed five bits each into bytes 8 and 9.
    EdidBuilder& Manufacturer(std::string_view id) {
        const unsigned v = ((static_cast<unsigned>(id.at(0) - '@') & 31) << 10) |
                           ((static_cast<unsigned>(id.at(1) - '@') & 31) << 5) |
                           (static_cast<unsigned>(id.at(2) - '@') & 31);
        return SetBytes(8, {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
    }
    EdidBuilder& ProductCode(std::uint16_t code) {
        return SetBytes(10,
                        {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code >> 8)});
    }
    EdidBuilder& Serial(std::uint32_t serial) {
        return SetBytes(
            12, {static_cast<std::uint8_t>(serial), static_cast<std::uint8_t>(serial >> 8),
                 static_cast<std::uint8_t>(serial >> 16), static_cast<std::uint8_t>(serial >> 24)});
    }
    EdidBuilder& WeekYear(std::uint8_t week, std::uint8_t yearByte) {
        return SetBytes(16, {week, yearByte});
    }
    EdidBuilder& Version(std::uint8_t version, std::uint8_t revision) {
        return SetBytes(18, {version, revision});
    }
    EdidBuilder& VideoInput(std::uint8_t b20) { return Set(20, b20); }
    EdidBuilder& ScreenSizeCm(std::uint8_t width, std::uint8_t height) {
        return SetBytes(21, {width, height});
    }
    EdidBuilder& GammaByte(std::uint8_t b23) { return Set(23, b23); }
    EdidBuilder& Features(std::uint8_t b24) { return Set(24, b24); }
    EdidBuilder& Established(std::uint8_t b35, std::uint8_t b36, std::uint8_t b37) {
        return SetBytes(35, {b35, b36, b37});
    }
    // slot 0 to 7: bytes 38 + 2 * slot and the one after it.
    EdidBuilder& StandardTiming(int slot, std::uint8_t first, std::uint8_t second) {
        return SetBytes(38 + 2 * static_cast<std::size_t>(slot), {first, second});
    }
    // slot 0 to 3: the 18 bytes at 54, 72, 90 or 108.
    EdidBuilder& Slot(int slot, const std::array<std::uint8_t, 18>& bytes) {
        const std::size_t start = 54 + 18 * static_cast<std::size_t>(slot);
        for (std::size_t i = 0; i < 18; ++i) {
            base_.at(start + i) = bytes[i];
        }
        return *this;
    }
    EdidBuilder& Timing(int slot, const DtdSpec& spec) { return Slot(slot, EncodeDtd(spec)); }
    EdidBuilder& Name(int slot, std::string_view name) {
        return Slot(slot, EncodeTextDescriptor(0xFC, name));
    }
    EdidBuilder& SerialText(int slot, std::string_view serial) {
        return Slot(slot, EncodeTextDescriptor(0xFF, serial));
    }

    // Appends an extension block and counts it in byte 126 (unless ExtensionCount overrides).
    EdidBuilder& Extension(const Block& block) {
        extensions_.push_back(block);
        return *this;
    }
    EdidBuilder& ExtensionCount(std::uint8_t count) {
        declaredCount_ = count;
        return *this;
    }
    // Leaves the base block's checksum byte as set instead of fixing it.
    EdidBuilder& KeepBaseChecksum() {
        fixBaseChecksum_ = false;
        return *this;
    }

    Block BaseBlock() const {
        Block base = base_;
        base[126] = declaredCount_ >= 0 ? static_cast<std::uint8_t>(declaredCount_)
                                        : static_cast<std::uint8_t>(extensions_.size());
        if (fixBaseChecksum_) {
            FixChecksum(base);
        }
        return base;
    }

    Bytes Build() const {
        // Sized up front: GCC 12 at -O3 warns falsely about growing inserts here.
        Bytes bytes(128 * (1 + extensions_.size()));
        const Block base = BaseBlock();
        auto out = std::copy(base.begin(), base.end(), bytes.begin());
        for (const auto& block : extensions_) {
            out = std::copy(block.begin(), block.end(), out);
        }
        return bytes;
    }

  private:
    Block base_{};
    std::vector<Block> extensions_;
    int declaredCount_ = -1;
    bool fixBaseChecksum_ = true;
};

// A CTA-861 extension block: header, data block collection, detailed timings, checksum.
class CtaBlockBuilder {
  public:
    explicit CtaBlockBuilder(std::uint8_t revision = 3, std::uint8_t flags = 0) {
        block_.fill(0);
        block_[0] = 0x02;
        block_[1] = revision;
        block_[3] = flags;
    }

    // One data block: header byte (tag << 5 | length), then the payload.
    CtaBlockBuilder& DataBlock(int tag, std::initializer_list<std::uint8_t> payload) {
        return DataBlock(tag, std::span<const std::uint8_t>(payload.begin(), payload.size()));
    }
    // The same for a payload made at run time (a table's bytes, a filler of some length).
    CtaBlockBuilder& DataBlock(int tag, std::span<const std::uint8_t> payload) {
        Put(static_cast<std::uint8_t>((tag << 5) | static_cast<int>(payload.size())));
        for (const auto b : payload) {
            Put(b);
        }
        return *this;
    }
    // Raw bytes into the collection, for headers that lie about their length.
    CtaBlockBuilder& Raw(std::initializer_list<std::uint8_t> bytes) {
        for (const auto b : bytes) {
            Put(b);
        }
        return *this;
    }
    CtaBlockBuilder& Dtd(const DtdSpec& spec) {
        dtds_.push_back(EncodeDtd(spec));
        return *this;
    }
    // Forces byte 2 (the offset of the first detailed timing) instead of the end of the
    // collection.
    CtaBlockBuilder& DtdOffset(std::uint8_t offset) {
        dtdOffset_ = offset;
        return *this;
    }
    CtaBlockBuilder& SetByte(std::size_t offset, std::uint8_t value) {
        overrides_.push_back({offset, value});
        return *this;
    }
    CtaBlockBuilder& BreakChecksum() {
        breakChecksum_ = true;
        return *this;
    }

    Block Build() const {
        Block block = block_;
        const std::size_t offset = dtdOffset_ >= 0 ? static_cast<std::size_t>(dtdOffset_) : next_;
        block[2] = static_cast<std::uint8_t>(offset);
        std::size_t at = offset;
        for (const auto& dtd : dtds_) {
            for (std::size_t i = 0; i < 18; ++i) {
                block.at(at + i) = dtd[i];
            }
            at += 18;
        }
        for (const auto& [where, value] : overrides_) {
            block.at(where) = value;
        }
        FixChecksum(block);
        if (breakChecksum_) {
            block[127] = static_cast<std::uint8_t>(block[127] + 1);
        }
        return block;
    }

  private:
    void Put(std::uint8_t b) { block_.at(next_++) = b; }

    Block block_{};
    std::size_t next_ = 4;
    int dtdOffset_ = -1;
    std::vector<std::array<std::uint8_t, 18>> dtds_;
    std::vector<std::pair<std::size_t, std::uint8_t>> overrides_;
    bool breakChecksum_ = false;
};

// The values of one 20-byte DisplayID timing descriptor (Type I or Type VII), as a person
// reads them; the builder stores each size minus one.
struct DisplayIdTimingSpec {
    unsigned Clock = 14850;  // in the block's clock unit (10 kHz for Type I, 1 kHz for Type VII)
    std::uint8_t Options = 0x00;
    int HActive = 1920;
    int HBlank = 280;
    int HSyncOffset = 88;
    bool HSyncPositive = true;
    int HSyncWidth = 44;
    int VActive = 1080;
    int VBlank = 45;
    int VSyncOffset = 4;
    bool VSyncPositive = true;
    int VSyncWidth = 5;
};

inline std::array<std::uint8_t, 20> EncodeDisplayIdTiming(const DisplayIdTimingSpec& s) {
    std::array<std::uint8_t, 20> t{};
    const unsigned clock = s.Clock - 1;
    t[0] = static_cast<std::uint8_t>(clock);
    t[1] = static_cast<std::uint8_t>(clock >> 8);
    t[2] = static_cast<std::uint8_t>(clock >> 16);
    t[3] = s.Options;
    const auto put16 = [&t](std::size_t at, int value, bool topBit) {
        const unsigned v = static_cast<unsigned>(value - 1) | (topBit ? 0x8000u : 0u);
        t[at] = static_cast<std::uint8_t>(v);
        t[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    put16(4, s.HActive, false);
    put16(6, s.HBlank, false);
    put16(8, s.HSyncOffset, s.HSyncPositive);
    put16(10, s.HSyncWidth, false);
    put16(12, s.VActive, false);
    put16(14, s.VBlank, false);
    put16(16, s.VSyncOffset, s.VSyncPositive);
    put16(18, s.VSyncWidth, false);
    return t;
}

// A DisplayID section in an extension block (tag 0x70). Section byte count, section checksum
// and block checksum are filled in by Build unless overridden.
class DisplayIdBuilder {
  public:
    explicit DisplayIdBuilder(std::uint8_t version = 0x12, std::uint8_t productType = 0) {
        version_ = version;
        productType_ = productType;
    }

    // One data block: tag, revision byte, length, payload.
    DisplayIdBuilder& DataBlock(std::uint8_t tag, std::uint8_t revision,
                                std::vector<std::uint8_t> payload) {
        blocks_.push_back(tag);
        blocks_.push_back(revision);
        blocks_.push_back(static_cast<std::uint8_t>(payload.size()));
        blocks_.insert(blocks_.end(), payload.begin(), payload.end());
        return *this;
    }
    // A timing block (tag 0x03 or 0x22) of whole descriptors.
    DisplayIdBuilder& TimingBlock(std::uint8_t tag,
                                  std::initializer_list<DisplayIdTimingSpec> specs,
                                  std::uint8_t revision = 0) {
        std::vector<std::uint8_t> payload;
        for (const auto& spec : specs) {
            const auto t = EncodeDisplayIdTiming(spec);
            payload.insert(payload.end(), t.begin(), t.end());
        }
        return DataBlock(tag, revision, std::move(payload));
    }
    DisplayIdBuilder& Raw(std::initializer_list<std::uint8_t> bytes) {
        blocks_.insert(blocks_.end(), bytes);
        return *this;
    }
    DisplayIdBuilder& SectionBytes(std::uint8_t count) {
        sectionBytes_ = count;
        return *this;
    }
    DisplayIdBuilder& ExtensionCount(std::uint8_t count) {
        extensionCount_ = count;
        return *this;
    }
    DisplayIdBuilder& BreakSectionChecksum() {
        breakSectionChecksum_ = true;
        return *this;
    }
    // Sets block byte `offset` (0 is the 0x70 tag, 1 is the section's version byte) after
    // everything else, block checksum excepted.
    DisplayIdBuilder& SetByte(std::size_t offset, std::uint8_t value) {
        overrides_.push_back({offset, value});
        return *this;
    }

    Block Build() const {
        Block block{};
        block[0] = 0x70;
        block[1] = version_;
        const std::size_t count =
            sectionBytes_ >= 0 ? static_cast<std::size_t>(sectionBytes_) : blocks_.size();
        block[2] = static_cast<std::uint8_t>(count);
        block[3] = productType_;
        block[4] = extensionCount_;
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            block.at(5 + i) = blocks_[i];
        }
        // The section checksum sits right after the data blocks: section byte s[count + 4],
        // block byte count + 5. Within the block only when the count leaves room for it.
        const std::size_t checksumAt = count + 5;
        if (checksumAt < 127) {
            unsigned sum = 0;
            for (std::size_t i = 1; i < checksumAt; ++i) {
                sum += block[i];
            }
            block[checksumAt] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
            if (breakSectionChecksum_) {
                block[checksumAt] = static_cast<std::uint8_t>(block[checksumAt] + 1);
            }
        }
        for (const auto& [where, value] : overrides_) {
            block.at(where) = value;
        }
        FixChecksum(block);
        return block;
    }

  private:
    std::uint8_t version_;
    std::uint8_t productType_;
    std::uint8_t extensionCount_ = 0;
    int sectionBytes_ = -1;
    bool breakSectionChecksum_ = false;
    std::vector<std::uint8_t> blocks_;
    std::vector<std::pair<std::size_t, std::uint8_t>> overrides_;
};

}  // namespace fjelmira::testing
