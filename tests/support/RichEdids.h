// Realistic EDIDs with every kind of block, for the benchmark and the fuzzer's seed corpus.
#pragma once

#include "support/EdidBuilder.h"

namespace fjelmira::testing {

// A full-HD monitor's base block: name, serial, range limits, established and standard timings.
inline EdidBuilder FullHdMonitorBase() {
    EdidBuilder base;
    base.Manufacturer("TVK")
        .ProductCode(0x2701)
        .Serial(0x01020304)
        .WeekYear(12, 34)
        .Version(1, 3)
        .VideoInput(0x80)
        .ScreenSizeCm(60, 34)
        .GammaByte(0x78)
        .Features(0xEA)
        .Established(0x21, 0x08, 0x00)
        .StandardTiming(0, 0xD1, 0xC0)
        .StandardTiming(1, 0x81, 0x80)
        .StandardTiming(2, 0x81, 0x00)
        .StandardTiming(3, 0xA9, 0xC0)
        .Timing(0, Dtd1080p60())
        .Slot(1, EncodeDescriptor(0xFD, {0x32, 0x4B, 0x1E, 0x53, 0x11, 0x00, 0x0A, 0x20, 0x20, 0x20,
                                         0x20, 0x20, 0x20}))
        .Name(2, "Fjell 27")
        .SerialText(3, "TK2701-0042");
    return base;
}

// A CTA-861 block as a television sends it: video, audio, speakers, HDMI and HDMI Forum
// vendor blocks, colorimetry, HDR static metadata, 4:2:0, and two detailed timings.
inline Block RichCtaBlock() {
    return CtaBlockBuilder(3, 0xF2)
        .DataBlock(2, {0x90, 0x04, 0x05, 0x03, 0x02, 0x10, 0x1F, 0x20, 0x22, 0x5F, 0x61, 0x6B})
        .DataBlock(1, {0x09, 0x07, 0x07, 0x15, 0x07, 0x50, 0x3D, 0x1F, 0xC0})
        .DataBlock(4, {0x0B, 0x00, 0x00})
        .DataBlock(3, {0x03, 0x0C, 0x00, 0x10, 0x00, 0xB8, 0x3C})
        .DataBlock(3, {0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x80, 0x63, 0x46, 0x30, 0x3C})
        .DataBlock(7, {0x05, 0xC0, 0x00})
        .DataBlock(7, {0x06, 0x0D, 0x01, 0x73, 0x5A, 0x32})
        .DataBlock(7, {0x0E, 0x61, 0x6B})
        .DataBlock(7, {0x00, 0xC0})
        .Dtd(Dtd720p60())
        .Dtd({.PixelClockMHz = 74.25,
              .HActive = 1920,
              .HBlank = 280,
              .VActive = 540,
              .VBlank = 22,
              .Flags = 0x9E})
        .Build();
}

// A laptop panel's DisplayID 2.0 section: product id, display parameters, a Type VII timing,
// interface features and a tiled topology block.
inline Block DisplayId20Block() {
    return DisplayIdBuilder(0x20, 2)
        .DataBlock(0x20, 0,
                   {'T', 'V', 'K', 0x34, 0x12, 0x2A, 0, 0, 0, 10, 34, 4, 'F', 'j', 'e', 'l'})
        .DataBlock(0x21, 0, {0x80, 0x0C, 0x34, 0x08, 0x40, 0x0B, 0x80, 0x07, 0, 0, 0, 0})
        .TimingBlock(0x22, {{.Clock = 1128060,
                             .Options = 0x80,
                             .HActive = 2560,
                             .HBlank = 160,
                             .HSyncOffset = 48,
                             .HSyncWidth = 32,
                             .VActive = 1600,
                             .VBlank = 141,
                             .VSyncOffset = 3,
                             .VSyncWidth = 6}})
        .DataBlock(0x26, 0, {0x22, 0x06, 0x02, 0x00})
        .DataBlock(0x28, 0, {0x80, 0x11, 0x00, 0x00, 0xFF, 0x09, 0x9F, 0x05})
        .Build();
}

// The same panel behind a DisplayID 1.3 section with a Type I timing.
inline Block DisplayId13Block() {
    return DisplayIdBuilder(0x13, 3)
        .DataBlock(0x00, 0, {'T', 'V', 'K', 0x34, 0x12, 1, 0, 0, 0, 0xFF, 24, 0})
        .DataBlock(0x01, 0, {0x96, 0x14, 0x9A, 0x0B, 0x80, 0x07, 0x38, 0x04, 0, 0x78, 0, 0})
        .TimingBlock(0x03, {{.Clock = 14850, .Options = 0x80}})
        .DataBlock(0x09, 0, {0x9F, 0x3A, 0x00, 0x0F, 0x8F, 0x00, 30, 83, 0, 0, 48, 75, 0, 0, 0x80})
        .DataBlock(0x7F, 0, {0x0C, 0x2A, 0x3B})
        .Build();
}

inline Bytes RichCtaEdid() {
    return FullHdMonitorBase().Extension(RichCtaBlock()).Build();
}

inline Bytes DisplayId20Edid() {
    return FullHdMonitorBase().Extension(RichCtaBlock()).Extension(DisplayId20Block()).Build();
}

}  // namespace fjelmira::testing
