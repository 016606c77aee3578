/*
 * Exercises EdidParser's DisplayID decoding at three levels: whole sections through
 * ParseDisplayId, single data blocks through ParseDisplayIdBlock, and single timing descriptors
 * through ParseDisplayIdTiming, plus one run through the full EDID entry. Most sections come from
 * DisplayIdBuilder and are cut to block bytes 1 to 127 by SectionOf. RawSection, PutBlock and
 * BalanceAt build spans by hand where the builder cannot, such as a checksum at s126 or an
 * oversized byte count. Indexes written s0 to s126 mean positions in that 127-byte span.
 * Table-driven cases run under SCOPED_TRACE so a failure names its case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "decoding/EdidParser.h"
#include "support/EdidBuilder.h"

namespace fjelmira {
namespace {

using testing::Block;
using testing::Bytes;
using testing::DisplayIdBuilder;
using testing::DisplayIdTimingSpec;
using testing::EncodeDisplayIdTiming;
using Lines = std::vector<std::string>;

constexpr std::uint8_t kTypeI = 0x03;
constexpr std::uint8_t kTypeVII = 0x22;

// What the decoder entry hands over: block bytes 1 to 127, the 0x70 tag left out.
Bytes SectionOf(const Block& block) {
    // Dropping block byte 0 shifts every index down by one, so section s126 is block byte 127, the
    // extension block's own checksum.
    return Bytes(block.begin() + 1, block.end());
}

// checksumOk reaches the result's ChecksumOk unchanged, while the section's own byte sum is judged
// separately into SectionChecksumOk.
DisplayIdExtension Decode(const DisplayIdBuilder& builder, bool checksumOk = true) {
    const Bytes section = SectionOf(builder.Build());
    return EdidParser::ParseDisplayId(ByteView(section), checksumOk);
}

// For hand-made spans; the outer checksum flag is always passed as true so only the section-level
// results vary.
DisplayIdExtension DecodeSection(const Bytes& section) {
    return EdidParser::ParseDisplayId(ByteView(section), true);
}

// Decodes one block with no surrounding section, passing 0 as the second argument, so names and
// details can be checked for any tag and payload.
DisplayIdBlockInfo DecodeBlock(int tag, const Bytes& payload) {
    return EdidParser::ParseDisplayIdBlock(tag, 0, ByteView(payload));
}

// A bare 127-byte section: version, byte count, product type, extension count, rest zero.
Bytes RawSection(std::uint8_t version, std::uint8_t sectionBytes) {
    // The 127-byte size matches what SectionOf hands over, so the walk limits at s126 apply
    // unchanged to hand-made spans.
    Bytes section(127, 0);
    section[0] = version;
    section[1] = sectionBytes;
    return section;
}

// Sets s[at] so that s0 to s[at] sum to 0 modulo 256.
void BalanceAt(Bytes& section, std::size_t at) {
    // An unsigned sum cannot overflow here: at most 126 bytes of 255 total 32130. Example: bytes
    // summing to 300 leave 300 % 256 = 44, so s[at] = 212 and 300 + 212 = 512, a multiple of 256.
    // The outer % 256 turns a remainder of 0 into 0 rather than 256.
    unsigned sum = 0;
    for (std::size_t i = 0; i < at; ++i) {
        sum += section[i];
    }
    section[at] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

// A data block header and a payload of `length` bytes of `fill` at s[at].
void PutBlock(Bytes& section, std::size_t at, std::uint8_t tag, std::uint8_t length,
              std::uint8_t fill = 0x11) {
    // The header bytes go through at(), so a header placed past the span throws. The payload loop
    // clips at the end of the span instead, so a block may claim more bytes than exist, which the
    // overrun tests rely on. Byte at + 1, the revision, is always 0.
    section.at(at) = tag;
    section.at(at + 1) = 0;
    section.at(at + 2) = length;
    for (std::size_t i = 0; i < length && at + 3 + i < section.size(); ++i) {
        section[at + 3 + i] = fill;
    }
}

// Copies the encoded descriptor into a Bytes vector so tests can concatenate descriptors and cut
// partial ones.
Bytes Descriptor(const DisplayIdTimingSpec& spec) {
    const auto t = EncodeDisplayIdTiming(spec);
    return Bytes(t.begin(), t.end());
}

// --- section header ---------------------------------------------------------------------------

struct HeaderCase {
    // Version is the raw s0 byte and Code the raw s2 byte; the two strings are the expected
    // decoded Version and ProductType.
    std::uint8_t Version;
    std::uint8_t Code;
    const char* VersionText;
    const char* ProductType;
};

TEST(DisplayIdSection, VersionAndProductTypeOrUseCase) {
    // The version prints as high nibble, dot, low nibble in decimal, so 0x1A reads 1.10 and 0xFF
    // reads 15.15. Below 0x20 the code is looked up among product types, from 0x20 on among use
    // cases, and a code past either table prints as Ukjent with the number.
    const HeaderCase cases[] = {
        {.Version = 0x12, .Code = 3, .VersionText = "1.2", .ProductType = "Frittstående skjerm"},
        {.Version = 0x13, .Code = 7, .VersionText = "1.3", .ProductType = "Ukjent (7)"},
        {.Version = 0x10,
         .Code = 2,
         .VersionText = "1.0",
         .ProductType = "Skjermpanel uten drivergrensesnitt"},
        {.Version = 0x1A, .Code = 0, .VersionText = "1.10", .ProductType = "Utvidelsesseksjon"},
        // the last 1.x version byte still reads the product types
        {.Version = 0x1F, .Code = 6, .VersionText = "1.15", .ProductType = "Direct-drive-skjerm"},
        {.Version = 0x20, .Code = 3, .VersionText = "2.0", .ProductType = "Fjernsyn"},
        {.Version = 0x20, .Code = 2, .VersionText = "2.0", .ProductType = "Generisk skjerm"},
        {.Version = 0x20, .Code = 9, .VersionText = "2.0", .ProductType = "Ukjent (9)"},
        {.Version = 0x21, .Code = 8, .VersionText = "2.1", .ProductType = "Head-mounted AR"},
        {.Version = 0xFF, .Code = 255, .VersionText = "15.15", .ProductType = "Ukjent (255)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.VersionText + std::string(" / ") + std::to_string(c.Code));
        const auto displayId = Decode(DisplayIdBuilder(c.Version, c.Code));
        EXPECT_EQ(displayId.Version, c.VersionText);
        EXPECT_EQ(displayId.ProductType, c.ProductType);
    }
}

TEST(DisplayIdSection, HeaderFieldsAndCallerChecksumFlag) {
    // Two blocks of 3 header and 3 payload bytes each give the expected byte count of 12.
    const auto builder = DisplayIdBuilder(0x13, 3)
                             .ExtensionCount(2)
                             .DataBlock(0x81, 0, {0x01, 0x02, 0x03})
                             .DataBlock(0x7F, 0, {0x0C, 0x2A, 0x3B});
    const auto displayId = Decode(builder, true);
    EXPECT_EQ(displayId.Name, "DisplayID");
    EXPECT_TRUE(displayId.ChecksumOk);
    EXPECT_EQ(displayId.SectionBytes, 12);
    EXPECT_EQ(displayId.ExtensionCount, 2);
    ASSERT_EQ(displayId.Blocks.size(), 2u);
    // Tag 0x81 falls back to a raw payload line, while tag 0x7F prints its three bytes as an OUI
    // in reverse order.
    EXPECT_EQ(displayId.Blocks[0].Details, Lines{"Rå payload: 01 02 03"});
    EXPECT_EQ(displayId.Blocks[1].Details, Lines{"OUI: 3B-2A-0C"});

    // The section sum is still correct here, yet the caller's false flag comes through as is.
    EXPECT_FALSE(Decode(builder, false).ChecksumOk);
}

TEST(DisplayIdSection, TheDecoderEntryHandsOverBlockBytesOneTo127) {
    // Goes through EdidParser::Parse on a whole EDID with one extension block, so the extension
    // must be recognised as DisplayID and its bytes 1 to 127 passed on.
    const auto bytes =
        testing::EdidBuilder()
            .Extension(DisplayIdBuilder(0x20, 5)
                           .TimingBlock(kTypeVII, {{.Clock = 148500, .Options = 0x80}})
                           .DataBlock(0x7F, 0, {0x0C, 0x2A, 0x3B})
                           .Build())
            .Build();
    const auto info = EdidParser::Parse(bytes);
    ASSERT_EQ(info.Extensions.size(), 1u);
    // get_if gives null if the extension decoded as another kind, and the ASSERT stops the test
    // before that pointer is dereferenced.
    const auto* displayId = std::get_if<DisplayIdExtension>(&info.Extensions[0]);
    ASSERT_NE(displayId, nullptr);
    EXPECT_TRUE(displayId->ChecksumOk);
    EXPECT_TRUE(displayId->SectionChecksumOk);
    EXPECT_EQ(displayId->Version, "2.0");
    // Version 2.0 takes the use-case table, where code 5 reads Gaming.
    EXPECT_EQ(displayId->ProductType, "Gaming");
    ASSERT_EQ(displayId->Blocks.size(), 2u);
    ASSERT_EQ(displayId->Blocks[0].Timings.size(), 1u);
    // Summary uses a decimal comma and appends *foretrukket* after two spaces because Options bit
    // 7 (0x80) is set.
    EXPECT_EQ(displayId->Blocks[0].Timings[0].Summary(),
              "1920x1080 @ 60 Hz (148,5 MHz pixelklokke)  *foretrukket*");
    EXPECT_EQ(displayId->Blocks[1].Details, Lines{"OUI: 3B-2A-0C"});
}

// --- section checksum -------------------------------------------------------------------------

TEST(DisplayIdSection, ChecksumCoversHeaderBlocksAndChecksumByte) {
    // The checksum byte sits at s(4 + byte count): one 3-byte payload gives a count of 6 and a
    // checksum at s10.
    const auto withBlock = DisplayIdBuilder().DataBlock(0x81, 0, {0x01, 0xA0, 0xFF});
    EXPECT_TRUE(Decode(withBlock).SectionChecksumOk);
    // Copy-constructing the builder leaves withBlock untouched for the later checks.
    EXPECT_FALSE(Decode(DisplayIdBuilder(withBlock).BreakSectionChecksum()).SectionChecksumOk);

    // No data blocks: s0 to s4 alone carry the sum.
    const auto empty = DisplayIdBuilder(0x20, 3);
    // With no blocks the count is 0 and the checksum byte is s4, so no header can start before it.
    const auto emptyDecoded = Decode(empty);
    EXPECT_TRUE(emptyDecoded.SectionChecksumOk);
    EXPECT_TRUE(emptyDecoded.Blocks.empty());
    EXPECT_FALSE(Decode(DisplayIdBuilder(empty).BreakSectionChecksum()).SectionChecksumOk);

    // A byte after the section checksum does not count.
    EXPECT_TRUE(Decode(DisplayIdBuilder(withBlock).SetByte(20, 0x55)).SectionChecksumOk);
}

TEST(DisplayIdSection, ChecksumByteAtTheLastSectionByteCountsOnlyUpTo122) {
    // s1 = 121 puts the section checksum at s125, the last byte before the block checksum.
    const auto full = DisplayIdBuilder().DataBlock(0x81, 0, Bytes(118, 0x42));
    // 118 payload bytes plus the 3-byte header give the count of 121.
    const auto fullDecoded = Decode(full);
    EXPECT_EQ(fullDecoded.SectionBytes, 121);
    EXPECT_TRUE(fullDecoded.SectionChecksumOk);

    // s1 = 122: the section checksum byte is s126 itself.
    Bytes atLast = RawSection(0x12, 122);
    // Balancing s0 to s125 into s126 makes that last byte the section checksum, so the whole span
    // sums to 0 modulo 256.
    BalanceAt(atLast, 126);
    EXPECT_TRUE(DecodeSection(atLast).SectionChecksumOk);
    // Adding one, with uint8 wraparound, always changes the sum, so the check must now fail.
    atLast[126] = static_cast<std::uint8_t>(atLast[126] + 1);
    EXPECT_FALSE(DecodeSection(atLast).SectionChecksumOk);

    // From 123 on the checksum byte would lie outside the block: never true.
    for (const int count : {123, 200, 255}) {
        SCOPED_TRACE(count);
        Bytes beyond = RawSection(0x12, static_cast<std::uint8_t>(count));
        // Even though s0 to s126 sum to zero, the checksum position 4 + count lies at s127 or
        // beyond, so the result stays false.
        BalanceAt(beyond, 126);
        EXPECT_FALSE(DecodeSection(beyond).SectionChecksumOk);
    }
}

// --- block walk -------------------------------------------------------------------------------

TEST(DisplayIdWalk, StopsAtAnEmptyTagZeroHeader) {
    // Raw writes a header of tag 0, revision 0 and length 0 between the two real blocks.
    const auto displayId = Decode(DisplayIdBuilder()
                                      .DataBlock(0x81, 0, {0x01})
                                      .Raw({0x00, 0x00, 0x00})
                                      .DataBlock(0x81, 0, {0x02}));
    // The walk ends at that empty header, so the third block is not reported although the byte
    // count covers it.
    ASSERT_EQ(displayId.Blocks.size(), 1u);
    EXPECT_EQ(displayId.Blocks[0].Details, Lines{"Rå payload: 01"});
}

TEST(DisplayIdWalk, TagZeroWithAPayloadIsAProductIdentification) {
    // Twelve bytes is the shortest payload product identification decodes. Bytes 0 to 2 are
    // unprintable, so the vendor shows as hex, and bytes 3 and 4 form the product code low byte
    // first.
    Bytes payload(12, 0);
    payload[2] = 0x1B;
    payload[3] = 0x34;
    payload[4] = 0x12;
    const auto displayId = Decode(DisplayIdBuilder().DataBlock(0x00, 0, payload));
    ASSERT_EQ(displayId.Blocks.size(), 1u);
    EXPECT_EQ(displayId.Blocks[0].Name, "Produktidentifikasjon");
    EXPECT_EQ(displayId.Blocks[0].Details, (Lines{"Leverandør: 00-00-1B", "Produktkode: 0x1234"}));
}

TEST(DisplayIdWalk, RecordsTagRevisionAndLength) {
    const auto displayId =
        Decode(DisplayIdBuilder().DataBlock(0x81, 0xFB, {}).DataBlock(0x03, 0x07, Bytes(19, 0)));
    ASSERT_EQ(displayId.Blocks.size(), 2u);
    const auto& cta = displayId.Blocks[0];
    EXPECT_EQ(cta.Tag, "0x81");
    EXPECT_EQ(cta.Name, "CTA-data i DisplayID");
    EXPECT_EQ(cta.Revision, 3);  // bits 7-3 of the revision byte are not read
    EXPECT_EQ(cta.PayloadLength, 0);
    EXPECT_TRUE(cta.Details.empty());
    const auto& timings = displayId.Blocks[1];
    EXPECT_EQ(timings.Tag, "0x03");
    EXPECT_EQ(timings.Revision, 7);
    EXPECT_EQ(timings.PayloadLength, 19);
    // The 19 bytes give no timing and no error.
    EXPECT_TRUE(timings.Timings.empty());
}

TEST(DisplayIdWalk, PayloadMayRunPastTheSectionChecksumButNotPastTheBlock) {
    // Section byte count 5: the checksum byte is s9, inside the block's 20-byte payload. The
    // block is decoded; the next header starts after the section end and is not read.
    const auto overSectionEnd = Decode(DisplayIdBuilder()
                                           .SectionBytes(5)
                                           .DataBlock(0x81, 0, Bytes(20, 0x33))
                                           .DataBlock(0x81, 0, {0x01}));
    // Only the block whose header starts before s9 is kept; its 20-byte length is recorded as
    // stored.
    ASSERT_EQ(overSectionEnd.Blocks.size(), 1u);
    EXPECT_EQ(overSectionEnd.Blocks[0].PayloadLength, 20);

    // A payload that ends exactly at s126 is decoded; one byte more and it is dropped, while the
    // block before it stays.
    Bytes endsAtLast = RawSection(0x12, 122);
    // The first block's header is s4 to s6 and its 10 bytes end at s16. The next header is s17 to
    // s19, and its 107 bytes span s20 to s126.
    PutBlock(endsAtLast, 4, 0x81, 10, 0x01);
    PutBlock(endsAtLast, 17, 0x50, 107, 0x02);
    const auto fits = DecodeSection(endsAtLast);
    ASSERT_EQ(fits.Blocks.size(), 2u);
    EXPECT_EQ(fits.Blocks[1].Tag, "0x50");
    EXPECT_EQ(fits.Blocks[1].PayloadLength, 107);

    Bytes overrun = endsAtLast;
    // s19 is the second header's length byte; 108 bytes would reach s127, past the span.
    overrun[19] = 108;
    const auto dropped = DecodeSection(overrun);
    ASSERT_EQ(dropped.Blocks.size(), 1u);
    // The surviving block is the first one, its ten bytes of PutBlock fill 0x01.
    EXPECT_EQ(dropped.Blocks[0].Details, Lines{"Rå payload: 01 01 01 01 01 01 01 01 01 01"});
}

TEST(DisplayIdWalk, AHeaderMustStartBeforeTheSectionChecksumByte) {
    // Byte count 3: the checksum byte is s7, and the header s4 to s6 lies before it.
    EXPECT_EQ(Decode(DisplayIdBuilder().SectionBytes(3).DataBlock(0x81, 0, {0x01})).Blocks.size(),
              1u);
    // Byte count 2: the checksum byte s6 would be the header's length byte.
    EXPECT_TRUE(
        Decode(DisplayIdBuilder().SectionBytes(2).DataBlock(0x81, 0, {0x01})).Blocks.empty());
}

TEST(DisplayIdWalk, AnOversizedByteCountWalksUpToTheLastByte) {
    Bytes section = RawSection(0x12, 200);
    // 117 payload bytes after the s4 header span s7 to s123, leaving exactly s124 to s126 for one
    // more header.
    PutBlock(section, 4, 0x81, 117);
    PutBlock(section, 124, 0x81, 0);  // header s124 to s126, empty payload
    const auto displayId = DecodeSection(section);
    // A byte count of 200 puts the checksum position at s204, outside the span, so the sum check
    // fails while the walk still runs to s126.
    EXPECT_FALSE(displayId.SectionChecksumOk);
    ASSERT_EQ(displayId.Blocks.size(), 2u);
    EXPECT_EQ(displayId.Blocks[1].PayloadLength, 0);

    section[126] = 1;  // the last block now wants one byte beyond the section
    EXPECT_EQ(DecodeSection(section).Blocks.size(), 1u);
}

TEST(DisplayIdWalk, MalformedSectionsNeverThrowAndStayInsideTheBytes) {
    // The fixed seed makes all 3000 rounds repeatable, so a round number reported by SCOPED_TRACE
    // can be replayed.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        Bytes section(127);
        for (auto& b : section) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        // Half the rounds use short, chaining block lengths so that many blocks get walked.
        if (round % 2 == 0) {
            // Each length is 0 to 23 and the next header starts 3 + length bytes further on, until
            // a whole header no longer fits; s1 stays random, so the section byte count varies as
            // well.
            for (std::size_t pos = 4; pos + 2 < section.size();) {
                section[pos + 2] = static_cast<std::uint8_t>(byte(random) % 24);
                pos += 3u + section[pos + 2];
            }
        }
        SCOPED_TRACE(round);
        DisplayIdExtension displayId;
        ASSERT_NO_THROW(displayId = DecodeSection(section));
        // Starting from the 4 header bytes, each reported block adds its 3 header bytes and its
        // payload; a total of at most 127 shows no reported block reaches past s126.
        std::size_t used = 4;
        for (const auto& block : displayId.Blocks) {
            used += 3 + static_cast<std::size_t>(block.PayloadLength);
        }
        EXPECT_LE(used, 127u);
    }

    // All 0xFF gives a count of 255 and a first block claiming 255 payload bytes, which cannot
    // fit, so no block is reported.
    const auto allOnes = DecodeSection(Bytes(127, 0xFF));
    EXPECT_FALSE(allOnes.SectionChecksumOk);
    EXPECT_TRUE(allOnes.Blocks.empty());
    EXPECT_EQ(allOnes.SectionBytes, 255);
}

TEST(DisplayIdWalk, EveryTagWithEveryPayloadLengthDecodes) {
    // 2 fills times 256 tags times 256 lengths make 131072 calls; 0x00 and 0xFF push each field
    // decoder to zero and maximal values.
    for (const int fill : {0x00, 0xFF}) {
        const Bytes bytes(255, static_cast<std::uint8_t>(fill));
        for (int tag = 0; tag < 256; ++tag) {
            for (std::size_t length = 0; length <= bytes.size(); ++length) {
                ASSERT_NO_THROW(
                    EdidParser::ParseDisplayIdBlock(tag, 0, ByteView(bytes).Sub(0, length)))
                    << "tag " << tag << ", length " << length;
            }
        }
    }
}

// --- names ------------------------------------------------------------------------------------

TEST(DisplayIdBlockNames, NameEachTagTheWayItsVersionDefinesIt) {
    // Tag is the value passed in, TagText the expected hex spelling and Name the expected block
    // name.
    const struct {
        int Tag;
        const char* TagText;
        const char* Name;
    } cases[] = {
        {.Tag = 0x00, .TagText = "0x00", .Name = "Produktidentifikasjon"},
        {.Tag = 0x01, .TagText = "0x01", .Name = "Skjermparametre"},
        {.Tag = 0x03, .TagText = "0x03", .Name = "Type I detaljerte timinger"},
        {.Tag = 0x0E, .TagText = "0x0E", .Name = "Overføringskarakteristikk"},
        // DisplayID 1.x: Type V short timings at 0x11, the tiled topology at 0x12
        {.Tag = 0x11, .TagText = "0x11", .Name = "Type V korte timinger"},
        {.Tag = 0x12, .TagText = "0x12", .Name = "Tiled Display Topology"},
        {.Tag = 0x13, .TagText = "0x13", .Name = "Ukjent blokk"},
        {.Tag = 0x21, .TagText = "0x21", .Name = "Skjermparametre (2.0)"},
        {.Tag = 0x22, .TagText = "0x22", .Name = "Type VII detaljerte timinger"},
        {.Tag = 0x25, .TagText = "0x25", .Name = "Dynamisk timing-område (adaptiv sync)"},
        {.Tag = 0x28, .TagText = "0x28", .Name = "Tiled Display Topology (2.0)"},
        {.Tag = 0x29, .TagText = "0x29", .Name = "ContainerID (2.0)"},
        {.Tag = 0x32, .TagText = "0x32", .Name = "Type X formelbaserte timinger"},
        {.Tag = 0x7E, .TagText = "0x7E", .Name = "Vendor-spesifikk (VESA)"},
        {.Tag = 0x7F, .TagText = "0x7F", .Name = "Vendor-spesifikk"},
        {.Tag = 0x81, .TagText = "0x81", .Name = "CTA-data i DisplayID"},
        {.Tag = 0xFF, .TagText = "0xFF", .Name = "Ukjent blokk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TagText);
        // An empty payload is enough because neither the tag text nor the name depends on the
        // payload.
        const auto block = DecodeBlock(c.Tag, {});
        EXPECT_EQ(block.Tag, c.TagText);
        EXPECT_EQ(block.Name, c.Name);
    }
    // These sizes pin the three lookup tables, so adding or removing an entry must also update
    // this test.
    EXPECT_EQ(EdidParser::DisplayIdBlockNames.size(), 33u);
    EXPECT_EQ(EdidParser::DisplayIdProductTypes.size(), 7u);
    EXPECT_EQ(EdidParser::DisplayIdUseCases.size(), 9u);
}

// --- block decodings --------------------------------------------------------------------------

struct DetailCase {
    // Label names the case in SCOPED_TRACE; Expected is the exact list of Details lines in order.
    const char* Label;
    int Tag;
    Bytes Payload;
    Lines Expected;
};

// Only Details is compared; Name and Timings of each block are not checked here.
void ExpectDetails(const std::vector<DetailCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeBlock(c.Tag, c.Payload).Details, c.Expected);
    }
}

// vendor DEL, product 0xA17F, serial 12345678, week 12 of 2030, name "U2720Q"
const Bytes kProductId = {0x44, 0x45, 0x4C, 0x7F, 0xA1, 0x4E, 0x61, 0xBC, 0x00,
                          0x0C, 0x1E, 0x06, 'U',  '2',  '7',  '2',  '0',  'Q'};

// Takes the vector by value, so shared constants such as kProductId stay unchanged.
Bytes WithByte(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

TEST(DisplayIdProductIdentification, DecodesVendorProductSerialDateAndName) {
    // Tag 0x00 and tag 0x20 decode the same payload into the same five lines.
    const Lines full = {"Leverandør: DEL", "Produktkode: 0xA17F", "Serienummer: 12345678",
                        "Produsert: uke 12, 2030", "Produktnavn: U2720Q"};
    // The year byte is read as an offset from 2000. A week of 0xFF turns the date into a model
    // year and a week of 0 prints the year alone. A year byte of 0 drops the date, and byte 11 is
    // the name length, here 7 against six letters present.
    ExpectDetails({
        {.Label = "1.x block", .Tag = 0x00, .Payload = kProductId, .Expected = full},
        {.Label = "2.0 block", .Tag = 0x20, .Payload = kProductId, .Expected = full},
        {.Label = "unprintable vendor bytes are shown in hex",
         .Tag = 0x20,
         .Payload = {0x00, 0x10, 0xFA, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0},
         .Expected = {"Leverandør: 00-10-FA", "Produktkode: 0x0001"}},
        {.Label = "largest serial",
         .Tag = 0x00,
         .Payload = {0x00, 0x10, 0xFA, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0},
         .Expected = {"Leverandør: 00-10-FA", "Produktkode: 0x0000", "Serienummer: 4294967295"}},
        {.Label = "model year",
         .Tag = 0x00,
         .Payload = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 20, 0},
         .Expected = {"Leverandør: 00-00-00", "Produktkode: 0x0000", "Modellår: 2020"}},
        {.Label = "year without week",
         .Tag = 0x00,
         .Payload = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0},
         .Expected = {"Leverandør: 00-00-00", "Produktkode: 0x0000", "År: 2020"}},
        {.Label = "year byte 0 gives no date, whatever the week",
         .Tag = 0x00,
         .Payload = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0},
         .Expected = {"Leverandør: 00-00-00", "Produktkode: 0x0000"}},
        {.Label = "name longer than the payload is skipped",
         .Tag = 0x00,
         .Payload = WithByte(kProductId, 11, 7),
         .Expected = {"Leverandør: DEL", "Produktkode: 0xA17F", "Serienummer: 12345678",
                      "Produsert: uke 12, 2030"}},
        {.Label = "name of blanks only",
         .Tag = 0x00,
         .Payload = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, ' ', ' '},
         .Expected = {"Leverandør: 00-00-00", "Produktkode: 0x0000"}},
        {.Label = "eleven bytes are too few",
         .Tag = 0x00,
         .Payload = Bytes(kProductId.begin(), kProductId.begin() + 11),
         .Expected = {}},
    });
}

TEST(DisplayIdDisplayParameters, ImageSizeNativeResolutionAndGamma) {
    // 1.x stores pixel counts minus one and 2.0 stores them as they are. The zero tests look at
    // the stored bytes, so an all-zero 1.x block prints no 1x1. Only 1.x prints gamma, and only
    // when that byte is not 0xFF.
    ExpectDetails({
        {.Label = "1.x panel: 527 x 296 mm, 1920x1080",
         .Tag = 0x01,
         .Payload = {0x96, 0x14, 0x90, 0x0B, 0x80, 0x07, 0x38, 0x04},
         .Expected = {"Bildestørrelse: 527 x 296 mm (ca. 23,8\")", "Native oppløsning: 1920x1080"}},
        {.Label = "1.x gamma byte 0x78",
         .Tag = 0x01,
         .Payload = {0x96, 0x14, 0x90, 0x0B, 0x80, 0x07, 0x38, 0x04, 0x00, 0x78},
         .Expected = {"Bildestørrelse: 527 x 296 mm (ca. 23,8\")", "Native oppløsning: 1920x1080",
                      "Gamma: 2,2"}},
        {.Label = "1.x gamma byte 0xFF means none",
         .Tag = 0x01,
         .Payload = {0x96, 0x14, 0x90, 0x0B, 0x80, 0x07, 0x38, 0x04, 0x00, 0xFF},
         .Expected = {"Bildestørrelse: 527 x 296 mm (ca. 23,8\")", "Native oppløsning: 1920x1080"}},
        // 2.0 stores the pixel counts as they are: 2880x1920, not 2881x1921; no gamma line
        {.Label = "2.0 panel: 285.1 x 190.1 mm, 2880x1920",
         .Tag = 0x21,
         .Payload = {0x23, 0x0B, 0x6D, 0x07, 0x40, 0x0B, 0x80, 0x07, 0x00, 0x78},
         .Expected = {"Bildestørrelse: 285,1 x 190,1 mm (ca. 13,5\")",
                      "Native oppløsning: 2880x1920"}},
        {.Label = "2.0 block of eight zero bytes",
         .Tag = 0x21,
         .Payload = Bytes(8, 0),
         .Expected = {}},
        {.Label = "1.x block of eight zero bytes",
         .Tag = 0x01,
         .Payload = Bytes(8, 0),
         .Expected = {}},
        {.Label = "no width: no image size, the height is not tested",
         .Tag = 0x21,
         .Payload = {0x00, 0x00, 0x90, 0x0B, 0x40, 0x0B, 0x80, 0x07},
         .Expected = {"Native oppløsning: 2880x1920"}},
        {.Label = "no horizontal count: no resolution, the vertical count is not tested",
         .Tag = 0x01,
         .Payload = {0x96, 0x14, 0x00, 0x00, 0x00, 0x00, 0x38, 0x04},
         .Expected = {"Bildestørrelse: 527 x 0 mm (ca. 20,7\")"}},
        {.Label = "seven bytes are too few",
         .Tag = 0x01,
         .Payload = {0x96, 0x14, 0x90, 0x0B, 0x80, 0x07, 0x38},
         .Expected = {}},
    });
}

TEST(DisplayIdRangeLimits, ClockLineAndFrequencyRanges) {
    // clocks stored minus one in 10 kHz: 2499 -> 25 MHz, 14849 -> 148.5 MHz
    const Bytes limits = {0xC3, 0x09, 0x00, 0x01, 0x3A, 0x00, 30,  160,
                          0x00, 0x00, 48,   144,  0x00, 0x00, 0x80};
    // The three range lines come in this order: pixel clock, horizontal, then vertical.
    const Lines ranges = {"Pixelklokke: 25 - 148,5 MHz", "Horisontal: 30 - 160 kHz",
                          "Vertikal: 48 - 144 Hz"};
    // The CVT line is appended only when bit 7 of payload byte 14 is set; 0x7F leaves it out.
    // Twelve bytes are enough for the ranges and eleven give nothing.
    Lines withCvt = ranges;
    withCvt.push_back("Støtter CVT standard blanking");
    ExpectDetails({
        {.Label = "with CVT blanking", .Tag = 0x09, .Payload = limits, .Expected = withCvt},
        {.Label = "other bits of the CVT byte",
         .Tag = 0x09,
         .Payload = WithByte(limits, 14, 0x7F),
         .Expected = ranges},
        {.Label = "twelve bytes",
         .Tag = 0x09,
         .Payload = Bytes(limits.begin(), limits.begin() + 12),
         .Expected = ranges},
        {.Label = "two decimals",
         .Tag = 0x09,
         .Payload = {0x38, 0x30, 0x00, 0xFF, 0xFF, 0xFF, 0, 255, 0, 0, 0, 255},
         .Expected = {"Pixelklokke: 123,45 - 167772,16 MHz", "Horisontal: 0 - 255 kHz",
                      "Vertikal: 0 - 255 Hz"}},
        {.Label = "eleven bytes are too few",
         .Tag = 0x09,
         .Payload = Bytes(limits.begin(), limits.begin() + 11),
         .Expected = {}},
    });
}

TEST(DisplayIdText, SerialAndAsciiBlocksGiveTheirTextAlone) {
    // Trailing newline and blanks are trimmed and control bytes dropped, so the text is the only
    // line. A payload with nothing printable yields no line at all.
    ExpectDetails({
        {.Label = "serial number",
         .Tag = 0x0A,
         .Payload = {'S', 'N', '-', '0', '0', '4', '2', 0x0A, ' ', ' '},
         .Expected = {"SN-0042"}},
        {.Label = "ASCII string, control bytes dropped",
         .Tag = 0x0B,
         .Payload = {' ', 'H', 0x01, 'e', 'i', ' '},
         .Expected = {"Hei"}},
        {.Label = "nothing printable", .Tag = 0x0B, .Payload = {0x01, ' ', 0x7F}, .Expected = {}},
    });
}

// Two tiles side by side in one enclosure, each 2560x2880 (stored 2559 and 2879).
const Bytes kTiles = {0x82, 0x10, 0x00, 0x00, 0xFF, 0x09, 0x3F, 0x0B, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x41, 0x50, 0x50, 0x12, 0xAE, 0x01, 0x00, 0x00, 0x00};
// The raw line printed for kTiles, shared by the tiled cases and the Type V case.
const char* const kTilesRaw =
    "Rå payload: 82 10 00 00 FF 09 3F 0B 00 00 00 00 00 41 50 50 12 AE 01 00 00 00";

TEST(DisplayIdTiledTopology, EnclosureTileSizeAndRawPayload) {
    // Bit 7 of byte 0 chooses one enclosure or separate ones. The tile size needs eight bytes,
    // stored minus one. The raw line is always added here, even when the payload is empty or
    // longer than 32 bytes, unlike the generic fallback.
    const Lines tiles = {"Del av ett fysisk kabinett", "Fliseoppløsning: 2560x2880", kTilesRaw};
    ExpectDetails({
        {.Label = "1.x tiled topology", .Tag = 0x12, .Payload = kTiles, .Expected = tiles},
        {.Label = "2.0 tiled topology", .Tag = 0x28, .Payload = kTiles, .Expected = tiles},
        {.Label = "separate enclosures, eight bytes",
         .Tag = 0x28,
         .Payload = {0x02, 0x10, 0x00, 0x00, 0x7F, 0x07, 0x37, 0x04},
         .Expected = {"Separate fysiske kabinetter", "Fliseoppløsning: 1920x1080",
                      "Rå payload: 02 10 00 00 7F 07 37 04"}},
        {.Label = "seven bytes: no tile size",
         .Tag = 0x12,
         .Payload = {0x80, 0x10, 0x00, 0x00, 0x7F, 0x07, 0x37},
         .Expected = {"Del av ett fysisk kabinett", "Rå payload: 80 10 00 00 7F 07 37"}},
        {.Label = "empty payload", .Tag = 0x12, .Payload = {}, .Expected = {"Rå payload: "}},
        {.Label = "more than 32 bytes still get the raw line",
         .Tag = 0x28,
         .Payload = Bytes(33, 0x00),
         .Expected = {"Separate fysiske kabinetter", "Fliseoppløsning: 1x1",
                      "Rå payload: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                      "00 00 00 00 00 00 00 00 00 00 00 00"}},
        // 0x11 is Type V short timings: only the raw payload, no tile reading
        {.Label = "Type V short timings", .Tag = 0x11, .Payload = kTiles, .Expected = {kTilesRaw}},
        {.Label = "Type V, 33 bytes", .Tag = 0x11, .Payload = Bytes(33, 0x00), .Expected = {}},
    });
}

TEST(DisplayIdTiledTopology, TagTwelveInASectionIsNamedAndDecoded) {
    // In a 1.2 section tag 0x11 gets the Type V name and only raw bytes, while 0x12 is read as the
    // tiled topology.
    const auto displayId = Decode(DisplayIdBuilder(0x12, 3)
                                      .DataBlock(0x11, 0, {0x01, 0x02, 0x03})
                                      .DataBlock(0x12, 0, kTiles));
    ASSERT_EQ(displayId.Blocks.size(), 2u);
    EXPECT_EQ(displayId.Blocks[0].Name, "Type V korte timinger");
    EXPECT_EQ(displayId.Blocks[0].Details, Lines{"Rå payload: 01 02 03"});
    EXPECT_EQ(displayId.Blocks[1].Name, "Tiled Display Topology");
    EXPECT_EQ(displayId.Blocks[1].Details,
              (Lines{"Del av ett fysisk kabinett", "Fliseoppløsning: 2560x2880", kTilesRaw}));
}

TEST(DisplayIdInterfaceFeatures, ColourDepthsPerEncoding) {
    // One byte each for RGB, 4:4:4, 4:2:2 and 4:2:0, passed through BitDepths; an encoding with no
    // depth bits gets no line.
    ExpectDetails({
        {.Label = "RGB, 4:4:4 and 4:2:0; 4:2:2 empty; the fifth byte is not read",
         .Tag = 0x26,
         .Payload = {0x06, 0x02, 0x00, 0x3F, 0xFF},
         .Expected = {"RGB: 8/10 bit per farge", "YCbCr 4:4:4: 8 bit",
                      "YCbCr 4:2:0: 6/8/10/12/14/16 bit"}},
        {.Label = "bits 6 and 7 are ignored",
         .Tag = 0x26,
         .Payload = {0xC2, 0x00, 0x01},
         .Expected = {"RGB: 8 bit per farge", "YCbCr 4:2:2: 6 bit"}},
        {.Label = "no depth bits", .Tag = 0x26, .Payload = {0xC0}, .Expected = {}},
    });
}

TEST(DisplayIdVendorBlocks, OuiIsWrittenLastByteFirst) {
    // Needs three bytes and prints them last byte first; bytes after the third are ignored.
    ExpectDetails({
        {.Label = "vendor-specific",
         .Tag = 0x7F,
         .Payload = {0x0C, 0x2A, 0x3B, 0x01, 0x02},
         .Expected = {"OUI: 3B-2A-0C"}},
        {.Label = "VESA vendor-specific",
         .Tag = 0x7E,
         .Payload = {0x0C, 0x2A, 0x3B},
         .Expected = {"OUI: 3B-2A-0C"}},
        {.Label = "two bytes are too few", .Tag = 0x7F, .Payload = {0x0C, 0x2A}, .Expected = {}},
    });
}

TEST(DisplayIdRawPayload, OtherTagsShowUpTo32Bytes) {
    // Bytes 0 to 31 check both the order of the raw dump and its upper-case hex with leading
    // zeros.
    Bytes counting(32);
    for (std::size_t i = 0; i < counting.size(); ++i) {
        counting[i] = static_cast<std::uint8_t>(i);
    }
    Bytes tooLong = counting;
    tooLong.push_back(0x20);
    ExpectDetails({
        {.Label = "three bytes",
         .Tag = 0x81,
         .Payload = {0x01, 0xA0, 0xFF},
         .Expected = {"Rå payload: 01 A0 FF"}},
        {.Label = "tag without a name",
         .Tag = 0x50,
         .Payload = {0xAB},
         .Expected = {"Rå payload: AB"}},
        {.Label = "colour characteristics",
         .Tag = 0x02,
         .Payload = {0x0A},
         .Expected = {"Rå payload: 0A"}},
        {.Label = "32 bytes",
         .Tag = 0x81,
         .Payload = counting,
         .Expected = {"Rå payload: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 "
                      "14 15 16 17 18 19 1A 1B 1C 1D 1E 1F"}},
        {.Label = "33 bytes", .Tag = 0x81, .Payload = tooLong, .Expected = {}},
        {.Label = "empty payload", .Tag = 0x02, .Payload = {}, .Expected = {}},
        {.Label = "timing blocks write no lines",
         .Tag = 0x03,
         .Payload = {0x01, 0xA0, 0xFF},
         .Expected = {}},
    });
}

// --- timings ----------------------------------------------------------------------------------

struct TimingCase {
    // Spec is encoded into a descriptor; the other fields are the values ParseDisplayIdTiming must
    // return for it.
    const char* Label;
    std::uint8_t Tag;
    DisplayIdTimingSpec Spec;
    int Width;
    int Height;
    double PixelClockMHz;
    double RefreshHz;
};

TEST(DisplayIdTimings, ClockUnitFollowsTheTimingType) {
    // Refresh is clock divided by (HActive + HBlank) times (VActive + VBlank), rounded to three
    // decimals. 1080p: 2200 × 1125 = 2475000, so 148.5 MHz gives 60 Hz and 148.35 MHz gives
    // 59.9394, which rounds to 59.939. Laptop: 2720 × 1800 = 4896000, and 1175 MHz gives 239.9918,
    // which rounds to 239.992. Largest: 131072 squared is 2^34, and 167772.16 MHz over that gives
    // 9.766.
    const TimingCase cases[] = {
        {.Label = "Type I 1080p, 148.5 MHz in 10 kHz",
         .Tag = kTypeI,
         .Spec = {.Clock = 14850},
         .Width = 1920,
         .Height = 1080,
         .PixelClockMHz = 148.5,
         .RefreshHz = 60},
        {.Label = "Type I 1080p at 148.35 MHz",
         .Tag = kTypeI,
         .Spec = {.Clock = 14835},
         .Width = 1920,
         .Height = 1080,
         .PixelClockMHz = 148.35,
         .RefreshHz = 59.939},
        {.Label = "Type VII 1080p, 148.5 MHz in kHz",
         .Tag = kTypeVII,
         .Spec = {.Clock = 148500},
         .Width = 1920,
         .Height = 1080,
         .PixelClockMHz = 148.5,
         .RefreshHz = 60},
        // a 240 Hz laptop panel: 2720 x 1800 total at 1175 MHz
        {.Label = "Type VII 2560x1600 at 240 Hz",
         .Tag = kTypeVII,
         .Spec = {.Clock = 1175000,
                  .HActive = 2560,
                  .HBlank = 160,
                  .HSyncOffset = 48,
                  .HSyncWidth = 32,
                  .VActive = 1600,
                  .VBlank = 200,
                  .VSyncOffset = 3,
                  .VSyncWidth = 6},
         .Width = 2560,
         .Height = 1600,
         .PixelClockMHz = 1175,
         .RefreshHz = 239.992},
        // the same bytes read as Type I count ten times the clock
        {.Label = "the laptop bytes as Type I",
         .Tag = kTypeI,
         .Spec = {.Clock = 1175000, .HActive = 2560, .HBlank = 160, .VActive = 1600, .VBlank = 200},
         .Width = 2560,
         .Height = 1600,
         .PixelClockMHz = 11750,
         .RefreshHz = 2399.918},
        // all 0xFF sizes: totals of 131072 each, whose product needs more than 32 bits
        {.Label = "largest stored values",
         .Tag = kTypeI,
         .Spec = {.Clock = 0x1000000,
                  .HActive = 65536,
                  .HBlank = 65536,
                  .VActive = 65536,
                  .VBlank = 65536},
         .Width = 65536,
         .Height = 65536,
         .PixelClockMHz = 167772.16,
         .RefreshHz = 9.766},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const Bytes descriptor = Descriptor(c.Spec);
        // The tag is passed along because it selects the clock unit the stored value is counted
        // in.
        const auto timing = EdidParser::ParseDisplayIdTiming(ByteView(descriptor), c.Tag);
        ASSERT_TRUE(timing.has_value());
        EXPECT_EQ(timing->Width, c.Width);
        EXPECT_EQ(timing->Height, c.Height);
        EXPECT_DOUBLE_EQ(timing->PixelClockMHz, c.PixelClockMHz);
        // EXPECT_DOUBLE_EQ allows only a few ulps, so the rounded refresh must equal the decimal
        // literal.
        EXPECT_DOUBLE_EQ(timing->RefreshHz, c.RefreshHz);
    }
}

TEST(DisplayIdTimings, LaptopPanelSummaryInASection) {
    // Options 0x83 has bit 7 set, which marks the timing as preferred.
    const DisplayIdTimingSpec panel = {.Clock = 1175000,
                                       .Options = 0x83,
                                       .HActive = 2560,
                                       .HBlank = 160,
                                       .VActive = 1600,
                                       .VBlank = 200};
    // This descriptor goes through a whole 2.0 section, so the block walk and the Type VII clock
    // unit both play a part.
    const auto displayId = Decode(DisplayIdBuilder(0x20, 2).TimingBlock(kTypeVII, {panel}));
    ASSERT_EQ(displayId.Blocks.size(), 1u);
    ASSERT_EQ(displayId.Blocks[0].Timings.size(), 1u);
    EXPECT_EQ(displayId.Blocks[0].Timings[0].Summary(),
              "2560x1600 @ 239,992 Hz (1175 MHz pixelklokke)  *foretrukket*");
}

TEST(DisplayIdTimings, SizesSyncOptionsAndPolarities) {
    // The default sizes give blanks of 280 and 45. The sync offsets share their field with the
    // polarity flags, so the offsets must come back with those bits masked off.
    const DisplayIdTimingSpec spec = {.Clock = 14850,
                                      .Options = 0x83,
                                      .HSyncOffset = 88,
                                      .HSyncPositive = true,
                                      .HSyncWidth = 44,
                                      .VSyncOffset = 4,
                                      .VSyncPositive = false,
                                      .VSyncWidth = 5};
    const Bytes descriptor = Descriptor(spec);
    const auto timing = EdidParser::ParseDisplayIdTiming(ByteView(descriptor), kTypeI);
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(timing->HBlank, 280);
    EXPECT_EQ(timing->VBlank, 45);
    EXPECT_EQ(timing->HSyncOffset, 88);  // the polarity bit is masked off
    EXPECT_EQ(timing->HSyncWidth, 44);
    EXPECT_EQ(timing->VSyncOffset, 4);
    EXPECT_EQ(timing->VSyncWidth, 5);
    // Sync prints + for positive and - for negative polarity, horizontal first.
    EXPECT_EQ(timing->Sync, "H+ V-");
    // Flags prints the whole options byte as 0x and two upper-case hex digits, while Preferred
    // follows bit 7 alone.
    EXPECT_EQ(timing->Flags, "0x83");
    EXPECT_TRUE(timing->Preferred);

    Bytes other = Descriptor({.Options = 0x03, .HSyncPositive = false, .VSyncPositive = true});
    const auto plain = EdidParser::ParseDisplayIdTiming(ByteView(other), kTypeI);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->Sync, "H- V+");
    EXPECT_EQ(plain->Flags, "0x03");
    EXPECT_FALSE(plain->Preferred);
}

TEST(DisplayIdTimings, BlockTakesWholeDescriptorsWithAClock) {
    // The second timing is 1280x720 at 74.25 MHz: 1650 × 750 = 1237500 total pixels, which gives
    // exactly 60 Hz.
    const DisplayIdTimingSpec first = {.Options = 0x80};
    const DisplayIdTimingSpec second = {
        .Clock = 7425, .HActive = 1280, .HBlank = 370, .VActive = 720, .VBlank = 30};
    const DisplayIdTimingSpec noClock = {.Clock = 1};  // stored clock 0

    Bytes partial = Descriptor(first);
    const Bytes secondBytes = Descriptor(second);
    partial.insert(partial.end(), secondBytes.begin(), secondBytes.end());
    // 20 + 20 + 5 = 45 bytes; the trailing 5 bytes do not make a whole descriptor.
    partial.insert(partial.end(), secondBytes.begin(), secondBytes.begin() + 5);  // 45 bytes

    const struct {
        const char* Label;
        Bytes Payload;
        std::vector<int> Widths;
    } cases[] = {
        {.Label = "45 bytes: two descriptors", .Payload = partial, .Widths = {1920, 1280}},
        {.Label = "19 bytes: none",
         .Payload = Bytes(partial.begin(), partial.begin() + 19),
         .Widths = {}},
        {.Label = "a stored clock of 0 is dropped",
         .Payload =
             [&] {
                 Bytes bytes = Descriptor(noClock);
                 bytes.insert(bytes.end(), secondBytes.begin(), secondBytes.end());
                 return bytes;
             }(),
         .Widths = {1280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // Both tags must accept and drop the same descriptors; only the clock unit differs between
        // them.
        for (const int tag : {kTypeI, kTypeVII}) {
            const auto block = DecodeBlock(tag, c.Payload);
            std::vector<int> widths;
            for (const auto& timing : block.Timings) {
                widths.push_back(timing.Width);
            }
            EXPECT_EQ(widths, c.Widths);
            // Timing blocks report only through Timings and never add Details lines.
            EXPECT_TRUE(block.Details.empty());
        }
    }

    const auto fromSection = Decode(DisplayIdBuilder().TimingBlock(kTypeI, {first, second}));
    ASSERT_EQ(fromSection.Blocks.size(), 1u);
    const auto& timings = fromSection.Blocks[0].Timings;
    ASSERT_EQ(timings.size(), 2u);
    EXPECT_TRUE(timings[0].Preferred);
    EXPECT_EQ(timings[1].Height, 720);
    EXPECT_DOUBLE_EQ(timings[1].PixelClockMHz, 74.25);
    EXPECT_DOUBLE_EQ(timings[1].RefreshHz, 60);
}

// --- text helpers -----------------------------------------------------------------------------

TEST(DisplayIdTextHelpers, BitDepthsAndByteToHex) {
    // BitDepths maps bits 0 to 5 to 6, 8, 10, 12, 14 and 16, joined by slashes, and ignores bits 6
    // and 7. For example, 0x22 has bits 1 and 5 set and gives 8/16.
    EXPECT_EQ(EdidParser::BitDepths(0x22), "8/16");
    EXPECT_EQ(EdidParser::BitDepths(0x3F), "6/8/10/12/14/16");
    EXPECT_EQ(EdidParser::BitDepths(0x01), "6");
    EXPECT_EQ(EdidParser::BitDepths(0xC0), "");
    // ByteToHex always gives two upper-case digits, with a leading zero below 0x10.
    EXPECT_EQ(EdidParser::ByteToHex(0x00), "00");
    EXPECT_EQ(EdidParser::ByteToHex(0x0A), "0A");
    EXPECT_EQ(EdidParser::ByteToHex(0xFF), "FF");
}

}  // namespace
}  // namespace fjelmira
