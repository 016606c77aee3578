// The CTA-861 and DisplayID sections of a card: what the extension blocks add to the base EDID.
#include "decoding/TextPieces.h"
#include "htmlreport/HtmlReport.h"
#include "htmlreport/PageParts.h"

namespace fjelmira::html {

namespace {

// One list item per detail, each prefixed with its block's name; a block with two details gives
// two items, and a block with none gives nothing.
void AddDetailLines(std::string& page, const std::vector<NamedDetails>& blocks) {
    for (const NamedDetails& block : blocks) {
        for (const std::string& detail : block.Details) {
            HtmlReport::AddLine(page, "<li>" + HtmlReport::Escape(block.Name) + ": " +
                                          HtmlReport::Escape(detail) + "</li>");
        }
    }
}

// VICs 16 (native) and 4 give "16*, 4".
std::string VicLabels(const std::vector<VideoMode>& modes) {
    std::vector<std::string> labels;
    labels.reserve(modes.size());
    for (const VideoMode& mode : modes) {
        labels.push_back(HtmlReport::VicLabel(mode));
    }
    return Join(labels, ", ");
}

void AddDisplayIdBlock(std::string& page, const DisplayIdBlockInfo& block) {
    HtmlReport::AddLine(
        page, "<li><strong>" + HtmlReport::Escape(block.Name) + "</strong> [" + block.Tag + "]");
    // The nested list opens only when there is something to put in it, so a bare block is one line
    // item; the outer item closes after it either way.
    if (!block.Details.empty() || !block.Timings.empty()) {
        HtmlReport::AddLine(page, "<ul class=\"plain\">");
        for (const std::string& detail : block.Details) {
            HtmlReport::AddLine(page, "<li>" + HtmlReport::Escape(detail) + "</li>");
        }
        for (const DisplayIdTiming& timing : block.Timings) {
            HtmlReport::AddLine(page, "<li>" + HtmlReport::Escape(timing.Summary()) + "</li>");
        }
        HtmlReport::AddLine(page, "</ul>");
    }
    HtmlReport::AddLine(page, "</li>");
}

}  // namespace

// Opens one list that every following line joins; the revision and format line is always written,
// and the list closes at the end.
void AddCtaSection(std::string& page, const CtaExtension& cta) {
    HtmlReport::AddLine(page, "<h3>CTA-861 (HDMI-egenskaper)</h3><ul class=\"plain\">");
    HtmlReport::AddLine(page, "<li>Revisjon " + std::to_string(cta.Revision) + ", basic audio: " +
                                  YesNo(cta.BasicAudio) + ", YCbCr 4:4:4: " + YesNo(cta.YCbCr444) +
                                  ", 4:2:2: " + YesNo(cta.YCbCr422) + "</li>");
    for (const AudioMode& audio : cta.AudioModes) {
        HtmlReport::AddLine(page, "<li>Lyd: " + HtmlReport::Escape(audio.Format) + ", " +
                                      std::to_string(audio.Channels) + " kanaler @ " +
                                      HtmlReport::Escape(audio.Rates) + "</li>");
    }
    // No speaker line when the speaker list is empty.
    if (!cta.Speakers.empty()) {
        HtmlReport::AddLine(
            page, "<li>Høyttalere: " + HtmlReport::Escape(Join(cta.Speakers, ", ")) + "</li>");
    }
    // Vendor blocks come first, then extended blocks, each detail as its own item.
    AddDetailLines(page, cta.VendorBlocks);
    AddDetailLines(page, cta.ExtendedBlocks);
    // All VIC codes go on one line, after the data blocks.
    if (!cta.VideoModes.empty()) {
        HtmlReport::AddLine(
            page, "<li>VIC-koder: " + HtmlReport::Escape(VicLabels(cta.VideoModes)) + "</li>");
    }
    HtmlReport::AddLine(page, "</ul>");
}

// The version and product type are escaped into the heading around an en-dash entity; each block
// becomes one item of this list.
void AddDisplayIdSection(std::string& page, const DisplayIdExtension& displayId) {
    HtmlReport::AddLine(page, "<h3>DisplayID " + HtmlReport::Escape(displayId.Version) +
                                  " &ndash; " + HtmlReport::Escape(displayId.ProductType) +
                                  "</h3><ul class=\"plain\">");
    for (const DisplayIdBlockInfo& block : displayId.Blocks) {
        AddDisplayIdBlock(page, block);
    }
    HtmlReport::AddLine(page, "</ul>");
}

}  // namespace fjelmira::html
