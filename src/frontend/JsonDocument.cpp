// The --json document: one object per result with its device facts and the decoded EDID. Keys
// and their order are fixed, so scripts can rely on them; every text is the record's own.
#include <string>
#include <vector>

#include "decoding/EdidParser.h"
#include "frontend/JsonWriter.h"
#include "frontend/Program.h"

namespace fjelmira {

namespace {

// Optional texts are written as null rather than left out, so every device object carries the same
// eight keys.
void WriteDevice(JsonWriter& writer, const MonitorDevice& device) {
    writer.BeginObject();
    writer.StringMember("instanceId", device.InstanceId);
    writer.StringMember("hardwareId", device.HardwareId);
    writer.StringOrNullMember("deviceDesc", device.DeviceDesc);
    writer.StringOrNullMember("friendlyName", device.FriendlyName);
    writer.StringOrNullMember("connection", device.Connection);
    writer.StringOrNullMember("gdiName", device.GdiName);
    writer.BoolMember("active", device.Active);
    writer.StringMember("registryKey", device.RegistryKey);
    writer.EndObject();
}

// Only the numbers, interlace flag and sync text of a detailed timing are written, not its Summary
// text.
void WriteDetailedTiming(JsonWriter& writer, const DetailedTiming& timing) {
    writer.BeginObject();
    writer.IntegerMember("width", timing.Width);
    writer.IntegerMember("height", timing.Height);
    writer.DoubleMember("refreshHz", timing.RefreshHz);
    writer.DoubleMember("pixelClockMHz", timing.PixelClockMHz);
    writer.BoolMember("interlaced", timing.Interlaced);
    writer.StringMember("sync", timing.Sync);
    writer.EndObject();
}

// A merged mode carries its preferred flag and its Sources list as a string array.
void WriteMode(JsonWriter& writer, const DisplayMode& mode) {
    writer.BeginObject();
    writer.IntegerMember("width", mode.Width);
    writer.IntegerMember("height", mode.Height);
    writer.DoubleMember("refreshHz", mode.RefreshHz);
    writer.BoolMember("interlaced", mode.Interlaced);
    writer.BoolMember("preferred", mode.Preferred);
    Program::WriteStringArray(writer, "sources", mode.Sources);
    writer.EndObject();
}

// The video identification code is written as an integer beside its name and native flag.
void WriteVideoMode(JsonWriter& writer, const VideoMode& mode) {
    writer.BeginObject();
    writer.IntegerMember("vic", mode.Vic);
    writer.StringMember("name", mode.Name);
    writer.BoolMember("native", mode.Native);
    writer.EndObject();
}

void WriteAudioMode(JsonWriter& writer, const AudioMode& mode) {
    writer.BeginObject();
    writer.StringMember("format", mode.Format);
    writer.IntegerMember("channels", mode.Channels);
    writer.StringMember("rates", mode.Rates);
    writer.EndObject();
}

// Writes members only, into the object WriteExtension has already opened, so it neither begins nor
// ends an object. Each list is written as a key followed by an array.
void WriteCtaMembers(JsonWriter& writer, const CtaExtension& cta) {
    writer.IntegerMember("revision", cta.Revision);
    writer.BoolMember("basicAudio", cta.BasicAudio);
    writer.BoolMember("ycbcr444", cta.YCbCr444);
    writer.BoolMember("ycbcr422", cta.YCbCr422);
    // The writer needs the key before the value it names, so Key precedes BeginArray here.
    writer.Key("videoModes");
    writer.BeginArray();
    for (const VideoMode& mode : cta.VideoModes) {
        WriteVideoMode(writer, mode);
    }
    writer.EndArray();
    writer.Key("audioModes");
    writer.BeginArray();
    for (const AudioMode& mode : cta.AudioModes) {
        WriteAudioMode(writer, mode);
    }
    writer.EndArray();
    Program::WriteStringArray(writer, "speakers", cta.Speakers);
    Program::WriteNamedDetailsArray(writer, "vendorBlocks", cta.VendorBlocks);
    Program::WriteNamedDetailsArray(writer, "extendedBlocks", cta.ExtendedBlocks);
}

// The same numeric fields as a detailed timing, but with preferred and a flags text in place of
// interlace and sync.
void WriteDisplayIdTiming(JsonWriter& writer, const DisplayIdTiming& timing) {
    writer.BeginObject();
    writer.IntegerMember("width", timing.Width);
    writer.IntegerMember("height", timing.Height);
    writer.DoubleMember("refreshHz", timing.RefreshHz);
    writer.DoubleMember("pixelClockMHz", timing.PixelClockMHz);
    writer.BoolMember("preferred", timing.Preferred);
    writer.StringMember("flags", timing.Flags);
    writer.EndObject();
}

// Each block becomes its own object: tag, name and revision first, then its details and timings as
// arrays.
void WriteDisplayIdBlock(JsonWriter& writer, const DisplayIdBlockInfo& block) {
    writer.BeginObject();
    writer.StringMember("tag", block.Tag);
    writer.StringMember("name", block.Name);
    writer.IntegerMember("revision", block.Revision);
    Program::WriteStringArray(writer, "details", block.Details);
    writer.Key("timings");
    writer.BeginArray();
    for (const DisplayIdTiming& timing : block.Timings) {
        WriteDisplayIdTiming(writer, timing);
    }
    writer.EndArray();
    writer.EndObject();
}

// Like WriteCtaMembers, this adds members to the open extension object. The blocks array may be
// empty, but it is always present.
void WriteDisplayIdMembers(JsonWriter& writer, const DisplayIdExtension& displayId) {
    writer.StringMember("version", displayId.Version);
    writer.StringMember("productType", displayId.ProductType);
    writer.IntegerMember("sectionBytes", displayId.SectionBytes);
    writer.BoolMember("sectionChecksumOk", displayId.SectionChecksumOk);
    writer.Key("blocks");
    writer.BeginArray();
    for (const DisplayIdBlockInfo& block : displayId.Blocks) {
        WriteDisplayIdBlock(writer, block);
    }
    writer.EndArray();
}

// Every kind shares "type" and "checksumOk"; a block known by its title only stops there.
void WriteExtension(JsonWriter& writer, const Extension& extension) {
    const ExtensionBlock& block = BlockOf(extension);
    writer.BeginObject();
    writer.StringMember("type", block.Name);
    writer.BoolMember("checksumOk", block.ChecksumOk);
    if (const auto* cta = std::get_if<CtaExtension>(&extension)) {
        WriteCtaMembers(writer, *cta);
    } else if (const auto* displayId = std::get_if<DisplayIdExtension>(&extension)) {
        WriteDisplayIdMembers(writer, *displayId);
    }
    writer.EndObject();
}

// Concatenates the per-byte hex text with no separator. The reserve allows two characters per
// byte, so a 256-byte EDID gives a 512-character string.
std::string RawHex(const std::vector<std::uint8_t>& raw) {
    std::string hex;
    hex.reserve(2 * raw.size());
    for (const std::uint8_t byte : raw) {
        hex += EdidParser::ByteToHex(byte);
    }
    return hex;
}

// Writes every key whether or not it has a value. Gamma and the preferred mode become null when
// absent, and a list without entries becomes an empty array.
void WriteEdid(JsonWriter& writer, const EdidInfo& info) {
    writer.BeginObject();
    writer.BoolMember("headerOk", info.HeaderOk);
    writer.BoolMember("checksumOk", info.ChecksumOk);
    writer.StringMember("edidVersion", info.Version);
    writer.StringMember("manufacturerId", info.ManufacturerId);
    writer.StringMember("productCode", info.ProductCode);
    writer.IntegerMember("serialNumber", info.SerialNumber);
    writer.StringMember("manufactureDate", info.ManufactureDate);
    writer.StringOrNullMember("monitorName", info.MonitorName);
    writer.StringOrNullMember("monitorSerial", info.MonitorSerial);
    writer.StringMember("videoInput", info.VideoInput);
    writer.StringMember("screenSize", info.ScreenSize);
    writer.IntegerMember("screenWidthCm", info.ScreenWidthCm);
    writer.IntegerMember("screenHeightCm", info.ScreenHeightCm);
    if (info.Gamma) {
        writer.DoubleMember("gamma", *info.Gamma);
    } else {
        writer.NullMember("gamma");
    }
    // PreferredMode is computed on each call; StringOrNullMember writes null when it returns none.
    writer.StringOrNullMember("preferredMode", info.PreferredMode());
    // The size is a size_t; it is cast to a signed 64-bit value for IntegerMember.
    writer.IntegerMember("rawLength", static_cast<std::int64_t>(info.Raw.size()));
    Program::WriteStringArray(writer, "features", info.Features);
    Program::WriteStringArray(writer, "establishedTimings", info.EstablishedTimings);
    Program::WriteStringArray(writer, "standardTimings", info.StandardTimings);
    writer.Key("detailedTimings");
    writer.BeginArray();
    for (const DetailedTiming& timing : info.DetailedTimings) {
        WriteDetailedTiming(writer, timing);
    }
    writer.EndArray();
    writer.Key("supportedModes");
    writer.BeginArray();
    for (const DisplayMode& mode : info.SupportedModes) {
        WriteMode(writer, mode);
    }
    writer.EndArray();
    writer.Key("extensions");
    writer.BeginArray();
    for (const Extension& extension : info.Extensions) {
        WriteExtension(writer, extension);
    }
    writer.EndArray();
    // The raw bytes go last, after all decoded fields, and are written as one hex string.
    writer.StringMember("rawHex", RawHex(info.Raw));
    writer.EndObject();
}

}  // namespace

// Writes the key, then a JSON array of the strings in list order. An empty list gives [].
void Program::WriteStringArray(JsonWriter& writer, std::string_view key,
                               const std::vector<std::string>& list) {
    writer.Key(key);
    writer.BeginArray();
    for (const std::string& text : list) {
        writer.String(text);
    }
    writer.EndArray();
}

// Each entry becomes {"name": ..., "details": [...]}, and the details go through WriteStringArray.
void Program::WriteNamedDetailsArray(JsonWriter& writer, std::string_view key,
                                     const std::vector<NamedDetails>& list) {
    writer.Key(key);
    writer.BeginArray();
    for (const NamedDetails& block : list) {
        writer.BeginObject();
        writer.StringMember("name", block.Name);
        WriteStringArray(writer, "details", block.Details);
        writer.EndObject();
    }
    writer.EndArray();
}

// The top level is always an array, and an empty result list gives []. A result with no device,
// such as a file given with --path, gets "device": null, so each object still has both keys.
std::string Program::BuildJson(const std::vector<MonitorResult>& results) {
    JsonWriter writer;
    writer.BeginArray();
    for (const MonitorResult& result : results) {
        writer.BeginObject();
        if (result.Device) {
            writer.Key("device");
            WriteDevice(writer, *result.Device);
        } else {
            writer.NullMember("device");
        }
        writer.Key("edid");
        WriteEdid(writer, result.Info);
        writer.EndObject();
    }
    writer.EndArray();
    // Returns the text the writer has built up, once the outer array is closed.
    return writer.TakeOutput();
}

}  // namespace fjelmira
