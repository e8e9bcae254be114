/*
 * Reads and writes the 48-byte settings record: a 7-byte magic, seven single-byte settings, the
 * pause as a 6-byte real at offset 14, and the colours as 32-bit values from offset 20. Parsing
 * checks the size, the magic and each offset, then mends the stored values before anything uses
 * them. Loading falls back to the defaults and rewrites the file when the record is missing or
 * unusable, while saving writes through a temporary file and reports a failure with one message.
 */
#include "settings/settings_file.h"

#include <algorithm>

#include "core/binary_record.h"
#include "core/file_io.h"
#include "settings/real48.h"

namespace marevold {

namespace {

constexpr std::string_view kMagic = "MRVDCFG";
constexpr std::size_t kPauseOffset = 14;
constexpr std::size_t kColoursOffset = 20;

// The general error messages of the settings file.
std::string ReadFailedText(const Game& game) {
    return "Не удалось прочитать файл \"" + game.DataFile(std::string(kSettingsFileName)).string() +
           "\".";
}
std::string WriteFailedText(const Game& game) {
    return "Не удалось записать файл \"" + game.DataFile(std::string(kSettingsFileName)).string() +
           "\".";
}

bool ValidColours(const ColourScheme& colours) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // A colour must fit 0x00BBGGRR: anything with the top byte set, such as 0x01000000, fails
        // the whole scheme.
        if ((colours[i] & 0xFF000000u) != 0) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (colours[i] == colours[j]) return false;
        }
    }
    return true;
}

// Any nonzero byte, such as 2 or 255, becomes 1.
std::uint8_t OnOff(std::uint8_t stored) {
    return stored != 0 ? 1 : 0;
}

}  // namespace

void MendStoredSettings(GameSettings& settings) {
    settings.HintsOption = OnOff(settings.HintsOption);
    settings.DotsOption = OnOff(settings.DotsOption);
    settings.SeparationOption = OnOff(settings.SeparationOption);
    settings.LogOption = OnOff(settings.LogOption);
    // The whole scheme is replaced, not only the faulty colours, by the colours of
    // default-constructed settings.
    if (!ValidColours(settings.Colours)) settings.Colours = GameSettings{}.Colours;
}

std::optional<GameSettings> ParseSettingsRecord(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kSettingsRecordSize) return std::nullopt;
    BinaryReader reader(bytes);
    const auto magic = reader.Chars(kMagic.size());
    if (!magic || *magic != kMagic) return std::nullopt;

    GameSettings settings;
    // These pointers follow the record's byte order, so the loop fills offsets 7 through 13 in
    // sequence; reordering the list would break the format.
    std::uint8_t* const bytesInOrder[] = {
        &settings.MineFailureProbability, &settings.HintsOption, &settings.DotsOption,
        &settings.SeparationOption,       &settings.LogOption,   &settings.RotationDirection,
        &settings.IntelligenceLevel};
    for (std::uint8_t* field : bytesInOrder) {
        const auto value = reader.U8();
        if (!value) return std::nullopt;
        *field = *value;
    }
    Real48 pause{};
    // After the 7-byte magic and seven single bytes the reader must stand at 14, which catches the
    // field list and the offset constants disagreeing.
    if (reader.Offset() != kPauseOffset) return std::nullopt;
    for (std::uint8_t& byte : pause) {
        const auto value = reader.U8();
        if (!value) return std::nullopt;
        byte = *value;
    }
    settings.PauseLength = DecodeReal48(pause);
    // Six pause bytes from offset 14 end at 20, where the colours begin.
    if (reader.Offset() != kColoursOffset) return std::nullopt;
    for (std::uint32_t& colour : settings.Colours) {
        const auto value = reader.U32();
        if (!value) return std::nullopt;
        colour = *value;
    }
    // With 20 bytes before the colours and seven 4-byte colours, all 48 bytes must be consumed.
    if (reader.Failed() || reader.Remaining() != 0) return std::nullopt;
    MendStoredSettings(settings);
    return settings;
}

// The scheme comes from the colours argument rather than settings.Colours, so a save can store
// colours other than those held in the settings.
std::vector<std::uint8_t> SettingsRecord(const GameSettings& settings,
                                         const ColourScheme& colours) {
    BinaryWriter writer;
    writer.Chars(kMagic);
    for (std::uint8_t value : {settings.MineFailureProbability, settings.HintsOption,
                               settings.DotsOption, settings.SeparationOption, settings.LogOption,
                               settings.RotationDirection, settings.IntelligenceLevel}) {
        writer.U8(value);
    }
    writer.Bytes(EncodeReal48(settings.PauseLength));
    for (std::uint32_t colour : colours) writer.U32(colour);
    return writer.Take();
}

SettingsLoad LoadGameSettings(Game& game) {
    const auto path = game.DataFile(std::string(kSettingsFileName));
    const ReadResult file = ReadWholeFile(path, kSettingsRecordSize);
    // On a read failure the settings stay as they were and nothing is written, so an unreadable
    // file is never overwritten.
    if (file.Status == ReadStatus::Failed) {
        game.Ui().ShowError(ReadFailedText(game));
        return SettingsLoad::ReadFailed;
    }
    if (file.Status == ReadStatus::Ok) {
        // A record that fails to parse falls through to the defaults below.
        if (const auto stored = ParseSettingsRecord(file.Bytes)) {
            game.Settings = *stored;
            return SettingsLoad::FromFile;
        }
    }
    // Missing, too long, too short or another magic: the defaults, and a file that holds them.
    game.Settings = GameSettings{};
    // A failed write of the default file shows the error, but the defaults are still in force and
    // Defaults is returned.
    if (!WriteFileAtomically(path, SettingsRecord(game.Settings, game.Settings.Colours))) {
        game.Ui().ShowError(WriteFailedText(game));
    }
    return SettingsLoad::Defaults;
}

bool SaveGameSettings(Game& game, const ColourScheme& colours) {
    const auto path = game.DataFile(std::string(kSettingsFileName));
    // Atomic writing leaves the old file in place when this fails.
    if (WriteFileAtomically(path, SettingsRecord(game.Settings, colours))) return true;
    game.Ui().ShowError(WriteFailedText(game));
    return false;
}

}  // namespace marevold
