/*
 * Prints one decoded extension block to the console. PrintExtension writes a title from the block
 * data that all kinds share, then checks which kind the variant holds and hands CTA-861 and
 * DisplayID blocks to their own printers; any other kind gets the title alone. Headings are
 * indented three spaces and their items five. Empty lists of video modes, audio formats, speakers
 * and extension timings print neither items nor heading.
 */
#include "frontend/ExtensionReport.h"

#include <string>
#include <vector>

#include "decoding/TextPieces.h"
#include "frontend/Program.h"
#include "frontend/TextLayout.h"

namespace fjelmira {

namespace {

void PrintItem(platform::Console& console, std::string_view item) {
    console.WriteLine("     - " + std::string(item));
}

// The revision and four capability flags go on one line, each flag given as YesNo text.
void PrintCtaFlags(platform::Console& console, const CtaExtension& cta) {
    console.WriteLine("   Revisjon " + std::to_string(cta.Revision) + " | basic audio: " +
                      YesNo(cta.BasicAudio) + " | YCbCr 4:4:4: " + YesNo(cta.YCbCr444) +
                      " | 4:2:2: " + YesNo(cta.YCbCr422) + " | underscan: " + YesNo(cta.Underscan));
}

void PrintVideoModes(platform::Console& console, const std::vector<VideoMode>& modes) {
    // Without modes the "Videomoduser" heading is left out too.
    if (modes.empty()) {
        return;
    }
    console.WriteLine("   Videomoduser:");
    for (const VideoMode& mode : modes) {
        // Codes run up to three digits; right-aligned they keep the names in one column.
        console.WriteLine("     - [" + PadLeftColumns(std::to_string(mode.Vic), 3) + "] " +
                          mode.Name + (mode.Native ? "  *native*" : ""));
    }
}

void PrintAudioModes(platform::Console& console, const std::vector<AudioMode>& modes) {
    if (modes.empty()) {
        return;
    }
    console.WriteLine("   Lydformater:");
    // Each format becomes one line, such as "<format>, 2 kanaler @ <rates>", where both texts come
    // as the decoder left them.
    for (const AudioMode& mode : modes) {
        PrintItem(console,
                  mode.Format + ", " + std::to_string(mode.Channels) + " kanaler @ " + mode.Rates);
    }
}

// Used for both vendor and extended data blocks: each block name goes on its own line, followed by
// its details as bulleted items.
void PrintNamedDetails(platform::Console& console, const std::vector<NamedDetails>& blocks) {
    for (const NamedDetails& block : blocks) {
        console.WriteLine("   " + block.Name);
        for (const std::string& detail : block.Details) {
            PrintItem(console, detail);
        }
    }
}

void PrintCta(platform::Console& console, const CtaExtension& cta) {
    PrintCtaFlags(console, cta);
    PrintVideoModes(console, cta.VideoModes);
    PrintAudioModes(console, cta.AudioModes);
    if (!cta.Speakers.empty()) {
        console.WriteLine("   Høyttalere: " + Join(cta.Speakers, ", "));
    }
    PrintNamedDetails(console, cta.VendorBlocks);
    PrintNamedDetails(console, cta.ExtendedBlocks);
    if (!cta.DetailedTimings.empty()) {
        console.WriteLine("   Detaljerte timinger (utvidelse):");
        for (const DetailedTiming& timing : cta.DetailedTimings) {
            PrintItem(console, timing.Summary());
        }
    }
}

// The revision is added only when it is 1 or more, so a revision 0 block shows its tag and name
// alone. Details print before timings.
void PrintDisplayIdBlock(platform::Console& console, const DisplayIdBlockInfo& block) {
    std::string title = "   [" + block.Tag + "] " + block.Name;
    if (block.Revision >= 1) {
        title += " (rev " + std::to_string(block.Revision) + ")";
    }
    console.WriteLine(title);
    for (const std::string& detail : block.Details) {
        PrintItem(console, detail);
    }
    for (const DisplayIdTiming& timing : block.Timings) {
        PrintItem(console, timing.Summary());
    }
}

// A header line with the version, product type, section length in bytes and section checksum
// result, then every data block in order.
void PrintDisplayId(platform::Console& console, const DisplayIdExtension& displayId) {
    console.WriteLine("   Versjon " + displayId.Version + " | " + displayId.ProductType + " | " +
                      std::to_string(displayId.SectionBytes) + " byte | sjekksum " +
                      OkOrFail(displayId.SectionChecksumOk));
    for (const DisplayIdBlockInfo& block : displayId.Blocks) {
        PrintDisplayIdBlock(console, block);
    }
}

}  // namespace

void PrintExtension(platform::Console& console, const Extension& extension) {
    console.WriteLine("");
    Program::WriteLineColored(console, " Utvidelse: " + BlockOf(extension).Name,
                              platform::ConsoleColor::DarkCyan);
    // get_if returns null for any other kind, so neither branch runs and only the title above is
    // printed.
    if (const auto* cta = std::get_if<CtaExtension>(&extension)) {
        PrintCta(console, *cta);
    } else if (const auto* displayId = std::get_if<DisplayIdExtension>(&extension)) {
        PrintDisplayId(console, *displayId);
    }
}

}  // namespace fjelmira
