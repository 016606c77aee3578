// The EDID files of the end-to-end tests and of the demo run: made-up monitors of realistic
// shape, one function each, so the bytes of every case can be read in one place.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/EdidBuilder.h"

namespace fjelmira::testing::fixtures {

// The maker's letters, for every made-up monitor below.
inline constexpr std::string_view MakerId = "TVK";

// sRGB-like chromaticity (bytes 25 to 34); nothing decodes them, real monitors carry them.
inline EdidBuilder& Chromaticity(EdidBuilder& edid) {
    return edid.SetBytes(25, {0xEE, 0x91, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54});
}

// A range-limits descriptor: vertical and horizontal limits, maximum clock in 10 MHz, the
// default-GTF flag and padding.
inline std::array<std::uint8_t, 18> RangeLimits(std::uint8_t vMin, std::uint8_t vMax,
                                                std::uint8_t hMin, std::uint8_t hMax,
                                                std::uint8_t clockTens) {
    return EncodeDescriptor(
        0xFD, {vMin, vMax, hMin, hMax, clockTens, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20});
}

// 2560x1440 at 59.951 Hz with reduced blanking, 241.5 MHz.
inline DtdSpec Dtd1440p60(int imageWidthMm, int imageHeightMm) {
    return {.PixelClockMHz = 241.5,
            .HActive = 2560,
            .HBlank = 160,
            .VActive = 1440,
            .VBlank = 41,
            .HSyncOffset = 48,
            .HSyncWidth = 32,
            .VSyncOffset = 3,
            .VSyncWidth = 5,
            .ImageWidthMm = imageWidthMm,
            .ImageHeightMm = imageHeightMm,
            .Flags = 0x1A};
}

// The same sizes as a DisplayID timing; clock in the block's unit (10 kHz for Type I, 1 kHz for
// Type VII).
inline DisplayIdTimingSpec AsDisplayIdTiming(const DtdSpec& dtd, unsigned clock,
                                             std::uint8_t options) {
    return {.Clock = clock,
            .Options = options,
            .HActive = dtd.HActive,
            .HBlank = dtd.HBlank,
            .HSyncOffset = dtd.HSyncOffset,
            .HSyncPositive = (dtd.Flags & 0x02) != 0,
            .HSyncWidth = dtd.HSyncWidth,
            .VActive = dtd.VActive,
            .VBlank = dtd.VBlank,
            .VSyncOffset = dtd.VSyncOffset,
            .VSyncPositive = (dtd.Flags & 0x04) != 0,
            .VSyncWidth = dtd.VSyncWidth};
}

// The bundled sample: a 27-inch 2560x1440 monitor with a small CTA-861 block (HDMI).
inline Bytes Sample() {
    const Block cta =
        CtaBlockBuilder(3, 0x71)
            .DataBlock(2, {0x90, 0x04, 0x1F, 0x03, 0x02, 0x01})  // VIC 16 native, 4, 31, 3, 2, 1
            .DataBlock(1, {0x09, 0x07, 0x07})                    // LPCM, 2 channels, 32-48 kHz
            .DataBlock(4, {0x01, 0x00, 0x00})                    // front left and right
            .DataBlock(3, {0x03, 0x0C, 0x00, 0x10, 0x00, 0x00, 0x3C})  // HDMI, 1.0.0.0, 300 MHz
            .Dtd(Dtd1080p60())
            .Build();
    EdidBuilder edid;
    edid.Manufacturer(MakerId)
        .ProductCode(0x2701)
        .Serial(1122334)
        .WeekYear(41, 33)  // week 41 of 2023
        .Version(1, 3)
        .VideoInput(0x80)  // digital
        .ScreenSizeCm(60, 34)
        .GammaByte(0x78)
        .Features(0x3A)  // active-off, RGB and both YCrCb formats, preferred timing
        .Established(0x21, 0x08, 0x00)
        .StandardTiming(0, 0xD1, 0xC0)   // 1920x1080 @ 60
        .StandardTiming(1, 0xA9, 0xC0)   // 1600x900 @ 60
        .StandardTiming(2, 0xB3, 0x00)   // 1680x1050 @ 60
        .StandardTiming(3, 0x81, 0xC0)   // 1280x720 @ 60
        .StandardTiming(4, 0x81, 0x80);  // 1280x1024 @ 60
    Chromaticity(edid)
        .Timing(0, Dtd1440p60(597, 336))
        .Slot(1, RangeLimits(48, 75, 30, 90, 25))
        .Name(2, "Fjellsyn 27Q")
        .SerialText(3, "TK2341A0042")
        .Extension(cta);
    return edid.Build();
}

// A 128-byte monitor with a name and a serial descriptor, EDID 1.4 on DisplayPort.
inline Bytes Named() {
    EdidBuilder edid;
    edid.Manufacturer(MakerId)
        .ProductCode(0x2417)
        .Serial(20240117)
        .WeekYear(12, 34)  // week 12 of 2024
        .Version(1, 4)
        .VideoInput(0xA5)  // digital, 8 bits per colour, DisplayPort
        .ScreenSizeCm(60, 34)
        .GammaByte(0x78)
        .Features(0xEB)  // DPMS, RGB + YCrCb 4:4:4, preferred timing, continuous frequency
        .Established(0xA1, 0x08, 0x00)
        .StandardTiming(0, 0xD1, 0xC0)   // 1920x1080 @ 60
        .StandardTiming(1, 0xA9, 0xC0)   // 1600x900 @ 60
        .StandardTiming(2, 0x81, 0xC0)   // 1280x720 @ 60
        .StandardTiming(3, 0x81, 0x80)   // 1280x1024 @ 60
        .StandardTiming(4, 0x95, 0x00);  // 1440x900 @ 60
    Chromaticity(edid)
        .Timing(0, Dtd1080p60())
        .SerialText(1, "VK24A0117")
        .Slot(2, RangeLimits(50, 75, 30, 83, 17))
        .Name(3, "Vidde 27");
    return edid.Build();
}

// Too short to decode: the first 100 bytes of Named.
inline Bytes Short() {
    Bytes bytes = Named();
    bytes.resize(100);
    return bytes;
}

// An analog EDID 1.3 monitor without a name descriptor, whose base block checksum is wrong,
// followed by a block map.
inline Bytes BadChecksum() {
    Block blockMap{};
    blockMap[0] = 0xF0;
    FixChecksum(blockMap);
    EdidBuilder edid;
    edid.Manufacturer(MakerId)
        .ProductCode(0x0917)
        .Serial(0)
        .WeekYear(0xFF, 19)  // model year 2009
        .Version(1, 3)
        .VideoInput(0x0E)     // analog
        .ScreenSizeCm(79, 0)  // an aspect ratio only
        .GammaByte(0xFF)
        .Features(0xE8)                     // DPMS standby, suspend and active-off
        .Established(0x21, 0x1A, 0x00)      // 640x480, 800x600, 1024x768 @ 60, @ 87 interlaced, 75
        .StandardTiming(0, 0x81, 0x00)      // 1280x800 @ 60 (16:10 from EDID 1.3 on)
        .StandardTiming(1, 0x61, 0x4F)      // 1024x768 @ 75
        .Timing(0, {.PixelClockMHz = 65.0,  // 1024x768 @ 60
                    .HActive = 1024,
                    .HBlank = 320,
                    .VActive = 768,
                    .VBlank = 38,
                    .HSyncOffset = 24,
                    .HSyncWidth = 136,
                    .VSyncOffset = 3,
                    .VSyncWidth = 6,
                    .ImageWidthMm = 340,
                    .ImageHeightMm = 190,
                    .Flags = 0x00})
        .Slot(1, EncodeTextDescriptor(0xFE, "Laget i Norge"))
        .Slot(2, EncodeDescriptor(0xFB, {0x01, 0x50, 0x54, 0x78}))
        .Extension(blockMap);
    const std::uint8_t rightSum = edid.BaseBlock()[127];
    return edid.Set(127, static_cast<std::uint8_t>(rightSum + 1)).KeepBaseChecksum().Build();
}

// A 55-inch television with a rich CTA-861 block: video codes native and not, audio,
// speakers, HDMI and HDMI Forum blocks, video capability, colorimetry, HDR static metadata,
// and two detailed timings.
// The 720p timing of a television whose picture is 121 x 68 cm.
inline DtdSpec Television720p() {
    DtdSpec dtd = Dtd720p60();
    dtd.ImageWidthMm = 1210;
    dtd.ImageHeightMm = 680;
    return dtd;
}

inline Bytes Cta() {
    const Block cta =
        CtaBlockBuilder(3, 0xF0)
            // VIC 16 native; 4, 107, 97, 95, 31, 5 (interlaced), 8 (not in the name table)
            .DataBlock(2, {0x90, 0x04, 0x6B, 0x61, 0x5F, 0x1F, 0x05, 0x08})
            .DataBlock(1, {0x09, 0x7F, 0x07,   // LPCM, 2 channels, every rate
                           0x15, 0x07, 0x50,   // AC-3, 6 channels, 32-48 kHz
                           0x57, 0x06, 0x00})  // E-AC-3, 8 channels, 44.1 and 48 kHz
            .DataBlock(4, {0x0F, 0x00, 0x00})  // FL/FR, LFE, FC, RL/RR
            // HDMI: 1.0.0.0, AI, 30/36-bit, YCbCr 4:4:4 deep colour, 300 MHz
            .DataBlock(3, {0x03, 0x0C, 0x00, 0x10, 0x00, 0xB8, 0x3C})
            // HDMI Forum: 600 MHz, SCDC, FRL rate 3, ALLM, FVA, VRR from 48 to 120 Hz
            .DataBlock(3, {0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x80, 0x30, 0x06, 0x30, 0x78})
            .DataBlock(7, {0x00, 0x40})                     // video capability: QS
            .DataBlock(7, {0x05, 0xE3, 0x00})               // colorimetry
            .DataBlock(7, {0x06, 0x0D, 0x01, 115, 90, 50})  // HDR static metadata
            .DataBlock(7, {0x0E, 0x61})                     // YCbCr 4:2:0 video, VIC 97
            .Dtd(Dtd1080p60())
            .Dtd(Television720p())
            .Build();
    EdidBuilder edid;
    edid.Manufacturer(MakerId)
        .ProductCode(0x5500)
        .Serial(1)
        .WeekYear(8, 35)  // week 8 of 2025
        .Version(1, 3)
        .VideoInput(0x80)
        .ScreenSizeCm(121, 68)
        .GammaByte(0x78)
        .Features(0x0A)  // RGB + YCrCb 4:4:4, preferred timing
        .Established(0x20, 0x00, 0x00)
        .StandardTiming(0, 0xD1, 0xC0);
    Chromaticity(edid)
        .Timing(0, {.PixelClockMHz = 594.0,  // 3840x2160 @ 60
                    .HActive = 3840,
                    .HBlank = 560,
                    .VActive = 2160,
                    .VBlank = 90,
                    .HSyncOffset = 176,
                    .HSyncWidth = 88,
                    .VSyncOffset = 8,
                    .VSyncWidth = 10,
                    .ImageWidthMm = 1210,
                    .ImageHeightMm = 680})
        .Slot(1, RangeLimits(24, 75, 15, 135, 60))
        .Name(2, "Fjord 55")
        .SerialText(3, "TK55-000001")
        .Extension(cta);
    return edid.Build();
}

// A 32-inch 4K monitor whose timings come in a DisplayID 1.3 section: product
// identification, display parameters, a Type I timing block and a serial number string.
inline Bytes DisplayId13() {
    const Block displayId =
        DisplayIdBuilder(0x13, 3)  // a stand-alone display
            .DataBlock(0x00, 0,
                       {'T', 'V', 'K', 0x01, 0x32, 0x40, 0xE2, 0x01, 0x00, 20, 24, 7, 'T', 'i', 'n',
                        'd', ' ', '3', '2'})
            // 697.3 x 392.2 mm, 3840x2160, gamma 2.2
            .DataBlock(0x01, 0,
                       {0x3D, 0x1B, 0x52, 0x0F, 0x00, 0x0F, 0x70, 0x08, 0x00, 0x78, 0x00, 0x00})
            .TimingBlock(0x03,
                         {{.Clock = 53325,  // 3840x2160 @ 59.997, preferred
                           .Options = 0x88,
                           .HActive = 3840,
                           .HBlank = 160,
                           .HSyncOffset = 48,
                           .HSyncWidth = 32,
                           .VActive = 2160,
                           .VBlank = 62,
                           .VSyncOffset = 3,
                           .VSyncPositive = false,
                           .VSyncWidth = 5},
                          AsDisplayIdTiming(Dtd1440p60(697, 392), 24150, 0x08)})
            .DataBlock(0x0A, 0, {'T', 'K', '3', '2', '-', '0', '0', '0', '7'})
            .Build();
    EdidBuilder edid;
    edid.Manufacturer(MakerId)
        .ProductCode(0x3201)
        .Serial(123456)
        .WeekYear(20, 34)  // week 20 of 2024
        .Version(1, 4)
        .VideoInput(0xB5)  // digital, 10 bits per colour, DisplayPort
        .ScreenSizeCm(70, 39)
        .GammaByte(0x78)
        .Features(0x06)  // RGB 4:4:4, sRGB, preferred timing
        .Established(0x21, 0x08, 0x00)
        .StandardTiming(0, 0xD1, 0xC0);
    Chromaticity(edid).Timing(0, Dtd1080p60()).Name(1, "Tind 32").Extension(displayId);
    return edid.Build();
}

// A 49-inch 5120x1440 monitor with a DisplayID 2.0 section: product identification, display
// parameters, a Type VII timing block, a tiled topology, interface features and a VESA block.
inline Bytes DisplayId20() {
    // 5120x1440 with 80 pixels and 40 lines of blanking: 461.76 MHz at 60 Hz.
    const DtdSpec wide = {.HActive = 5120,
                          .HBlank = 80,
                          .VActive = 1440,
                          .VBlank = 40,
                          .HSyncOffset = 8,
                          .HSyncWidth = 32,
                          .VSyncOffset = 8,
                          .VSyncWidth = 8,
                          .Flags = 0x1A};
    const Block displayId =
        DisplayIdBuilder(0x20, 4)  // office and productivity
            .DataBlock(0x20, 0, {0x00, 0x0F, 0x1C, 0x01, 0x49, 0x00, 0x00, 0x00, 0x00, 0xFF,
                                 25,   8,    'I',  's',  'b',  'r',  'e',  ' ',  '4',  '9'})
            // 1196.0 x 336.0 mm, 5120x1440 native
            .DataBlock(0x21, 0,
                       {0xB8, 0x2E, 0x20, 0x0D, 0x00, 0x14, 0xA0, 0x05, 0x00, 0x00, 0x00, 0x00})
            .TimingBlock(0x22,
                         {AsDisplayIdTiming(wide, 461760, 0x80),   // @ 60 Hz, preferred
                          AsDisplayIdTiming(wide, 923520, 0x00)},  // @ 120 Hz
                         1)
            // one enclosure, two tiles of 2560x1440
            .DataBlock(0x28, 0, {0x80, 0x10, 0x00, 0x00, 0xFF, 0x09, 0x9F, 0x05})
            .DataBlock(0x26, 0, {0x07, 0x06, 0x06, 0x00})
            .DataBlock(0x7E, 0, {0x3A, 0x02, 0x92, 0x00})
            .Build();
    EdidBuilder edid;
    edid.Manufacturer(MakerId)
        .ProductCode(0x4901)
        .Serial(4901)
        .WeekYear(0xFF, 35)  // model year 2025
        .Version(1, 4)
        .VideoInput(0xB5)
        .ScreenSizeCm(120, 34)
        .GammaByte(0x78)
        .Features(0x02);
    Chromaticity(edid)
        .Timing(0, Dtd1440p60(1196, 336))  // a DTD cannot hold 5120 pixels
        .Name(1, "Isbre 49")
        .Extension(displayId);
    return edid.Build();
}

}  // namespace fjelmira::testing::fixtures
