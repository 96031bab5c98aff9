/*
 * Checks hashes and text encodings against fixed answers, and GUIDs, compression and file access
 * by writing data and reading it back. Damaged input to the decoders gives an empty result, while
 * a file that cannot be written throws FileError.
 */
#include "engine/data/encoding.h"

#include <gtest/gtest.h>

#include "engine/data/compression.h"
#include "engine/data/files.h"
#include "engine/data/guid.h"
#include "engine/data/hash.h"
#include "tests/support/temporary_folder.h"

namespace Engine {
namespace {

TEST(Encoding, MatchesKnownAnswers) {
    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(Sha1("abc").starts_with("a9993e36") && Sha256("abc").starts_with("ba7816bf"));
    EXPECT_EQ(HmacSha256("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The last pair has bytes above 127, which must not be widened as negative numbers, and its
    // text uses the slash of the standard alphabet.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFD", "//79"}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    EXPECT_FALSE(DecodeBase64("Zg=") || DecodeBase64("Z=g=") || DecodeHex("abc") || DecodeHex("0g"));
    EXPECT_EQ(EscapeUrl("a b/é~"), "a%20b%2F%C3%A9~");
    // A plus is read as a space, hex digits may have either case, and an escape cut short stays as
    // it is.
    EXPECT_EQ(UnescapeUrl("a+%C3%a9%2"), "a é%2");
}

TEST(Guid, ReadsWhatItWrites) {
    // Two fields are overwritten in the given bits: the version turns the digit c into 4, and the
    // variant turns the first f of the second half into b.
    const Guid guid = Guid::FromRandomBits(0x0123456789abcdef, ~uint64_t{0});
    EXPECT_EQ(guid.ToString(), "01234567-89ab-4def-bfff-ffffffffffff");
    EXPECT_EQ(Guid::TryParse(guid.ToString("N")), guid);
    EXPECT_FALSE(Guid::TryParse("0123"));
}

TEST(Compression, RefusesCutAndOversizedData) {
    // Digests are used because they hardly repeat, so the packed data stays large.
    std::string bytes;
    for (int index = 0; index < 5000; ++index) {
        bytes += Sha256(std::to_string(index));
    }
    for (const CompressionFormat format : {CompressionFormat::Zlib, CompressionFormat::Gzip}) {
        const std::string packed = Compress(bytes, format);
        EXPECT_EQ(IsGzip(packed), format == CompressionFormat::Gzip);
        EXPECT_TRUE(Decompress(packed) == bytes);
        // The limit is one byte less than the content needs. The next check drops the last byte of
        // the trailer that ends both formats, so a cut there must be noticed too.
        EXPECT_FALSE(Decompress(packed, bytes.size() - 1));
        EXPECT_FALSE(Decompress(packed.substr(0, packed.size() - 1)));
    }
}

TEST(Files, ReplaceWholeAndLeaveNothingBehindOnFailure) {
    namespace fs = std::filesystem;
    const Testing::TemporaryFolder folder;
    const fs::path path = folder.Path() / "inner/file";
    WriteFile(path, "a long first text");
    // The second text is shorter than the first, so a write that did not replace the whole file
    // would leave a tail. It also narrows the permissions, which the append must keep.
    WriteFile(path, "second", FileAccess::OwnerOnly);
    AppendToFile(path, "!");
    EXPECT_EQ(ReadFile(path), "second!");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_THROW(WriteFile(path.parent_path(), "over a folder"), FileError);
    // Only the folder "inner" may remain: a temporary file for the failed write would show up
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
    EXPECT_FALSE(TryReadFile(folder.Path()));
    EXPECT_FALSE(TryReadFile(folder.Path() / "missing"));
}

}  // namespace
}  // namespace Engine
