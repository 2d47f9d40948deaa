// The program's icon, resource 1: a notepad with the letter "A" and a
// pencil, in the formats of several displays. Written by tools/make-icon,
// which draws it; run that script rather than editing the pictures here.
//
// Each picture is a list of rows, top row first, one character a pixel
// ("0" to "f" for 16 colours, "0" and "1" for two), two hex digits a pixel
// for 256 colours; dots mark transparent pixels. The rows become palette
// indexes and a transparency mask when the program is compiled.
#include <array>
#include <cstddef>

#include "resources/ids.h"
#include "resources/tables.h"

namespace {

// Holds one decoded picture as two parallel arrays with a byte per pixel and no bit packing, row
// after row from the top. Pixel (x, y) is at y * Width + x in both, so the arrays must keep the
// same size and order. The dimensions are template arguments, so they are fixed at compile time
// and the whole picture can be a constant that programIconImages points into.
template <std::size_t Width, std::size_t Height>
struct Picture {
  // A transparent pixel holds 0 here. That is also the index of black in all three palettes, so
  // this array alone can't tell black from transparent; the mask has to be read with it.
  std::array<BYTE, Width * Height> pixels;  // palette indexes
  // A whole byte per pixel, set to exactly 0 or 1, at the same position as the pixel it belongs
  // to.
  std::array<BYTE, Width * Height> mask;    // 1 where the icon is transparent
};

// The digits sort before the letters in the character set, so one comparison picks the branch: '7'
// gives 7, and 'c' gives 2 + 10 = 12. Only "0" to "9" and lower-case "a" to "f" may be passed, as
// nothing here rejects other characters. A capital 'A' would come out as 65 - 97 + 10 = -22 and
// wrap to 234 in a byte. The dot is no digit either, so decode tests for it before calling this.
constexpr BYTE hex_value(char c) { return BYTE(c <= '9' ? c - '0' : c - 'a' + 10); }

// Rows of digitsPerPixel characters a pixel into indexes and mask.
template <std::size_t Width, std::size_t Height>
constexpr Picture<Width, Height> decode(const char* const (&rows)[Height], std::size_t digitsPerPixel) {
  // Starting from zeros gives every element a value before the loops run. Before C++20 a constexpr
  // function may not declare a variable without initialising it, so the braces are needed for
  // compile-time decoding.
  Picture<Width, Height> picture = {};
  // Height is also the bound of the rows parameter, so a picture with a row too many or too few
  // doesn't match its decode call and fails to compile.
  for (std::size_t y = 0; y < Height; ++y) {
    // The width has no such check through the type, since each row is just a pointer to
    // characters. A row must hold Width * digitsPerPixel characters: 64 for LARGE_16, 128 for
    // LARGE_256. Anything beyond that would be ignored without a message.
    for (std::size_t x = 0; x < Width; ++x) {
      // Points at the first character of the pixel. In LARGE_256, with two characters a pixel, x =
      // 11 starts at character 22, which in the third row is the "ea" where the first ring begins;
      // in LARGE_16 the same pixel is simply character 11.
      const char* cell = rows[y] + x * digitsPerPixel;
      // Keeps this 0 for a transparent pixel, because the digit loop below is then skipped.
      BYTE value = 0;
      // Only the first character decides. A transparent pixel in a two-digit picture is therefore
      // written as two dots, which keeps the row at its full length; the second dot is never
      // looked at.
      bool transparent = cell[0] == '.';
      // Reads the most significant digit first, multiplying by 16 before adding the next. "bc"
      // gives 11, then 11 * 16 + 12 = 188, which is 0xCCCCCC in PALETTE_256. With one digit a
      // pixel the loop runs once and the value is the digit itself. Two digits reach at most 255,
      // so a byte is enough; a third would overflow it. The test of transparent belongs in the
      // condition so that hex_value is not given a dot.
      for (std::size_t k = 0; k < digitsPerPixel && !transparent; ++k)
        value = BYTE(value * 16 + hex_value(cell[k]));
      // Row-major position: in a picture 64 wide, pixel (11, 2) goes to 2 * 64 + 11 = 139. The
      // index is stored as it is, with no check that the palette has such an entry, so the digits
      // used in a picture must suit the palette it is paired with in programIconImages.
      picture.pixels[y * Width + x] = value;
      // Written for opaque pixels too, at the same position as the index above, so that the two
      // arrays stay in step.
      picture.mask[y * Width + x] = transparent ? 1 : 0;
    }
  }
  // Returned by value, so the caller's constant owns the arrays and nothing in it refers back to
  // the row strings.
  return picture;
}

// A digit in a 16-colour picture is a position in this table: "6" selects 0xAA5500 and "f" selects
// 0xFFFFFF. Reordering the entries would recolour LARGE_16 and SMALL_16 without any error. One hex
// digit can reach 15, so all sixteen entries have to be present.
const ULONG PALETTE_16[] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colours for the digits "0" and "1" of CGA_2: black for the outline and the letter, white for
// the paper. A picture paired with this table may use no other digit.
const ULONG PALETTE_2[] = {
    0x000000, 0xFFFFFF,
};

// Built in three parts. Entries 0 to 15 repeat PALETTE_16, so "0f" here is the same white as "f"
// there. Entries 16 to 231 are a colour cube with six levels, 0x33 apart, for red, green and blue,
// at 16 + 36 * r + 6 * g + b: r = g = b = 4 gives 188, 0xCCCCCC. Entries 232 to 255 are greys from
// 0x080808 upwards in steps of 0x0A, so "ea" = 234 is 0x1C1C1C. Black and white each appear twice,
// at 0 and 16 and at 15 and 231, so a colour may have more than one index.
const ULONG PALETTE_256[] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
    0x000000, 0x000033, 0x000066, 0x000099, 0x0000CC, 0x0000FF, 0x003300, 0x003333,
    0x003366, 0x003399, 0x0033CC, 0x0033FF, 0x006600, 0x006633, 0x006666, 0x006699,
    0x0066CC, 0x0066FF, 0x009900, 0x009933, 0x009966, 0x009999, 0x0099CC, 0x0099FF,
    0x00CC00, 0x00CC33, 0x00CC66, 0x00CC99, 0x00CCCC, 0x00CCFF, 0x00FF00, 0x00FF33,
    0x00FF66, 0x00FF99, 0x00FFCC, 0x00FFFF, 0x330000, 0x330033, 0x330066, 0x330099,
    0x3300CC, 0x3300FF, 0x333300, 0x333333, 0x333366, 0x333399, 0x3333CC, 0x3333FF,
    0x336600, 0x336633, 0x336666, 0x336699, 0x3366CC, 0x3366FF, 0x339900, 0x339933,
    0x339966, 0x339999, 0x3399CC, 0x3399FF, 0x33CC00, 0x33CC33, 0x33CC66, 0x33CC99,
    0x33CCCC, 0x33CCFF, 0x33FF00, 0x33FF33, 0x33FF66, 0x33FF99, 0x33FFCC, 0x33FFFF,
    0x660000, 0x660033, 0x660066, 0x660099, 0x6600CC, 0x6600FF, 0x663300, 0x663333,
    0x663366, 0x663399, 0x6633CC, 0x6633FF, 0x666600, 0x666633, 0x666666, 0x666699,
    0x6666CC, 0x6666FF, 0x669900, 0x669933, 0x669966, 0x669999, 0x6699CC, 0x6699FF,
    0x66CC00, 0x66CC33, 0x66CC66, 0x66CC99, 0x66CCCC, 0x66CCFF, 0x66FF00, 0x66FF33,
    0x66FF66, 0x66FF99, 0x66FFCC, 0x66FFFF, 0x990000, 0x990033, 0x990066, 0x990099,
    0x9900CC, 0x9900FF, 0x993300, 0x993333, 0x993366, 0x993399, 0x9933CC, 0x9933FF,
    0x996600, 0x996633, 0x996666, 0x996699, 0x9966CC, 0x9966FF, 0x999900, 0x999933,
    0x999966, 0x999999, 0x9999CC, 0x9999FF, 0x99CC00, 0x99CC33, 0x99CC66, 0x99CC99,
    0x99CCCC, 0x99CCFF, 0x99FF00, 0x99FF33, 0x99FF66, 0x99FF99, 0x99FFCC, 0x99FFFF,
    0xCC0000, 0xCC0033, 0xCC0066, 0xCC0099, 0xCC00CC, 0xCC00FF, 0xCC3300, 0xCC3333,
    0xCC3366, 0xCC3399, 0xCC33CC, 0xCC33FF, 0xCC6600, 0xCC6633, 0xCC6666, 0xCC6699,
    0xCC66CC, 0xCC66FF, 0xCC9900, 0xCC9933, 0xCC9966, 0xCC9999, 0xCC99CC, 0xCC99FF,
    0xCCCC00, 0xCCCC33, 0xCCCC66, 0xCCCC99, 0xCCCCCC, 0xCCCCFF, 0xCCFF00, 0xCCFF33,
    0xCCFF66, 0xCCFF99, 0xCCFFCC, 0xCCFFFF, 0xFF0000, 0xFF0033, 0xFF0066, 0xFF0099,
    0xFF00CC, 0xFF00FF, 0xFF3300, 0xFF3333, 0xFF3366, 0xFF3399, 0xFF33CC, 0xFF33FF,
    0xFF6600, 0xFF6633, 0xFF6666, 0xFF6699, 0xFF66CC, 0xFF66FF, 0xFF9900, 0xFF9933,
    0xFF9966, 0xFF9999, 0xFF99CC, 0xFF99FF, 0xFFCC00, 0xFFCC33, 0xFFCC66, 0xFFCC99,
    0xFFCCCC, 0xFFCCFF, 0xFFFF00, 0xFFFF33, 0xFFFF66, 0xFFFF99, 0xFFFFCC, 0xFFFFFF,
    0x080808, 0x121212, 0x1C1C1C, 0x262626, 0x303030, 0x3A3A3A, 0x444444, 0x4E4E4E,
    0x585858, 0x626262, 0x6C6C6C, 0x767676, 0x808080, 0x8A8A8A, 0x949494, 0x9E9E9E,
    0xA8A8A8, 0xB2B2B2, 0xBCBCBC, 0xC6C6C6, 0xD0D0D0, 0xDADADA, 0xE4E4E4, 0xEEEEEE,
};

// 64 rows of 64 characters, coloured by PALETTE_16. "f" is the paper, "0" the outline, "1" the
// letter, the column of "c" the margin line and the pairs of rows with "9" the ruled lines. The
// "8" along the right and bottom edges is a grey shadow and is opaque, unlike the dots around it.
constexpr const char* LARGE_16[] = {
    "................................................................",
    "................................................................",
    "...........0000....0000....0000....0000....0000.................",
    "...........0770....0770....0770....0770....0770.................",
    "..........077770..077770..077770..077770..077770................",
    "..........077770..077770..077770..077770..077770................",
    ".......00007777000077770000777700007777000077770000.............",
    "......0fff077770ff077770ff077770ff077770ff077770fff0............",
    ".....0ffff077770ff077770ff077770ff077770ff077770ffff0...........",
    ".....0ffff077770ff077770ff077770ff077770ff077770ffff0...........",
    ".....0fffff0770ffff0770ffff0770ffff0770ffff0770fffff08..........",
    ".....0fffff0000ffff0000ffff0000ffff0000ffff0000fffff08..........",
    ".....0fffffffcfffffffffff1111fffffffffffffffffffffff08..........",
    ".....0fffffffcffffffffff111111ffffffffffffffffffffff08..........",
    ".....0fffffffcffffffffff111111ffffffffffffffffffffff08..........",
    ".....0fffffffcffffffffff111111ffffffffffffffffffffff08..........",
    ".....0fffffffcfffffffff11111111fffffffffffffffffffff08..........",
    ".....0fffffffcfffffffff11111111fffffffffffffffffffff08..........",
    ".....0ffff999c9999999991111111199999999999999999999f08..........",
    ".....0ffff999c9999999911111111119999999999999999999f08000.......",
    ".....0fffffffcffffffff1111111111ffffffffffffffffffff000c000.....",
    ".....0fffffffcffffffff1111111111ffffffffffffffffffff00cccc00....",
    ".....0fffffffcfffffff111111111111fffffffffffffffffff00ccccc00...",
    ".....0fffffffcfffffff111111111111ffffffffffffffffff00cccccccc00.",
    ".....0fffffffcfffffff111111111111ffffffffffffffffff07ccccccccc00",
    ".....0fffffffcffffff11111111111111ffffffffffffffff0077cccccccc0.",
    ".....0ffff999c99999911111111111111999999999999999007787cccccc00.",
    ".....0ffff999c9999991111119911111199999999999999907887877ccc00..",
    ".....0fffffffcffffff111111ff111111ffffffffffffff0677787787cc0...",
    ".....0fffffffcfffff1111111ff1111111ffffffffffff0066677877870....",
    ".....0fffffffcfffff111111ffff111111ffffffffffff0666ee7778700....",
    ".....0fffffffcfffff111111ffff111111fffffffffff06666eeee7700.....",
    ".....0fffffffcffff1111111ffff1111111fffffffff00666eeeeee70......",
    ".....0fffffffcffff111111ffffff111111ffffffff00666eeeeeee00......",
    ".....0ffff999c99911111119999991111111999999f06666eeeeee00.......",
    ".....0ffff999c9991111111111111111111199999900666eeeeeee0........",
    ".....0fffffffcfff11111111111111111111fffff00666eeeeeee00........",
    ".....0fffffffcfff11111111111111111111fffff06666eeeeee00.........",
    ".....0fffffffcff1111111111111111111111fff06666eeeeeee0..........",
    ".....0fffffffcff1111111111111111111111ff00666eeeeeee08..........",
    ".....0fffffffcff1111111111111111111111ff0666eeeeeee008..........",
    ".....0fffffffcf1111111ffffffffff111111106666eeeeeee008..........",
    ".....0ffff999c91111111999999999911111100666eeeeeee0f08..........",
    ".....0ffff999c9111111999999999999111100666eeeeeee00f08..........",
    ".....0fffffffc1111111ffffffffffff111106666eeeeee00ff08..........",
    ".....0fffffffc1111111ffffffffffff11110666eeeeeee0fff08..........",
    ".....0fffffffc111111ffffffffffffff1110666eeeeee00fff08..........",
    ".....0fffffffc111111ffffffffffffff110066666eee00ffff08..........",
    ".....0fffffff1111111ffffffffffffff1106666666ee0fffff08..........",
    ".....0fffffff111111ffffffffffffffff10666666660ffffff08..........",
    ".....0ffff99911111199999999999999991066666600999999f08..........",
    ".....0ffff99911111199999999999999990066666009999999f08..........",
    ".....0fffffffc1111fffffffffffffffff0088600ffffffffff08..........",
    ".....0fffffffcfffffffffffffffffffff088000fffffffffff08..........",
    ".....0fffffffcfffffffffffffffffffff0800fffffffffffff08..........",
    ".....0fffffffcfffffffffffffffffffff00fffffffffffffff08..........",
    ".....0fffffffcffffffffffffffffffffffffffffffffffffff08..........",
    ".....0fffffffcffffffffffffffffffffffffffffffffffffff08..........",
    "......0ffffffffffffffffffffffffffffffffffffffffffff088..........",
    ".......00000000000000000000000000000000000000000000888..........",
    ".........88888888888888888888888888888888888888888888...........",
    "................................................................",
    "................................................................",
    "................................................................",
};

// 32 rows of 32 characters, with the same palette as LARGE_16. It isn't that picture with every
// second pixel dropped: the rings, for example, shrink to single columns of "8" at x = 6, 10, 14,
// 18 and 22. A change to one of the two pictures therefore doesn't carry over to the other.
constexpr const char* SMALL_16[] = {
    "................................",
    "......8...8...8...8...8.........",
    "......8...8...8...8...8.........",
    "...0ff8fff8fff8fff8fff8ff0......",
    "..0fff8fff8fff8fff8fff8fff0.....",
    "..0fff8fff8fff8fff8fff8fff0.....",
    "..0fffcfffff111fffffffffff0.....",
    "..0fffcfffff111fffffffffff0.....",
    "..0fffcfffff111fffffffffff0.....",
    "..0ff9c999911111999999999f0.....",
    "..0fffcffff11111ffffffffff0cc0..",
    "..0fffcffff11111ffffffffff0ccc0.",
    "..0fffcfff1111111ffffffff07cccc0",
    "..0ff9c999111111199999990777cc0.",
    "..0fffcfff111f111fffffff06777c..",
    "..0fffcff1111f1111fffff066e770..",
    "..0fffcff111fff111ffff066eee0...",
    "..0ff9c99111999111999966eeee....",
    "..0fffcf11111111111ff06eeee0....",
    "..0fffcf11111111111f066eee0.....",
    "..0fffcf111fffff111f66eee00.....",
    "..0ff9c11119999911106eeee00.....",
    "..0fffc111fffffff1066eee0f0.....",
    "..0fffc111fffffff1066ee0ff0.....",
    "..0fff1111fffffff106660fff0.....",
    "..0ff91111999999990660999f0.....",
    "..0fffcfffffffffff800fffff0.....",
    "..0fffcffffffffff00fffffff0.....",
    "..0fffcfffffffffffffffffff0.....",
    "...0fffffffffffffffffffff08.....",
    ".....888888888888888888888......",
    "................................",
};

// 32 characters a row but only 16 rows. At 640 x 200 on a 4:3 screen a pixel is about 2.4 times as
// tall as it is wide, so half the rows of SMALL_16 still cover a similar area. With two colours
// there is no shading, and the shapes are told apart only by black against white.
constexpr const char* CGA_2[] = {
    "................................",
    "...00000000000000000000000......",
    "..0111011101110111011101110.....",
    "..0111111111000111111111110.....",
    "..0111111110000011111111110.....",
    "..01111111100000111111111100000.",
    "..01111111000000011111111000000.",
    "..0111111100010001111110000110..",
    "..011111100011100011110000000...",
    "..0111110000000000011000000.....",
    "..0111110001111100000000000.....",
    "..0111100011111110010000010.....",
    "..0111100011111110011101110.....",
    "..0111111111111110000111110.....",
    "...111111111111111111111100.....",
    "................................",
};

// 64 rows of 128 characters, two for each pixel, so a column in the text is twice the pixel's x.
// The shapes lie where LARGE_16 has them, but in-between shades soften the edges: the ring that
// starts "0770" there is "ea3b3bea" and "f0bcbcf0" here. Digits must be edited in pairs, because
// one character added or removed shifts the rest of the row by half a pixel and changes its
// indexes.
constexpr const char* LARGE_256[] = {
    "................................................................................................................................",
    "................................................................................................................................",
    "......................ea3b3bea........ea3b3bea........ea3b3bea........ea3b3bea........ea3b3bea..................................",
    "......................f0bcbcf0........f0bcbcf0........f0bcbcf0........f0bcbcf0........f0bcbcf0..................................",
    "....................eaf5bcbcf5ea....eaf5bcbcf5ea....eaf5bcbcf5ea....eaf5bcbcf5ea....eaf5bcbcf5ea................................",
    "....................eaf5bcbcf5ea....eaf5bcbcf5ea....eaf5bcbcf5ea....eaf5bcbcf5ea....eaf5bcbcf5ea................................",
    "..............eaeaeaeaf5bcbcf5eaeaeaeaf5bcbcf5eaeaeaeaf5bcbcf5eaeaeaeaf5bcbcf5eaeaeaeaf5bcbcf5eaeaeaea..........................",
    "............ebf8ff0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30ffff8eb........................",
    "..........eaf80f0f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0f0ff8ea......................",
    "..........eaff0f0f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0ff3f5bcbcf5f30f0f0fffea......................",
    "..........ea0f0f0f0f91f0bcbcf0910f0f91f0bcbcf0910f0f91f0bcbcf0910f0f91f0bcbcf0910f0f91f0bcbcf0910f0f0f0feaef....................",
    "..........ea0f0f0f0ffff13b3bf1ff0f0ffff13b3bf1ff0f0ffff13b3bf1ff0f0ffff13b3bf1ff0f0ffff13b3bf1ff0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0ffdae0f0f0f0f0f0ffdfd0f0fff68191943fc0f0f0f0f0f0ffdfd0f0f0f0f0f0ffdfd0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f0f0f0f6819191919680f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f0f0fff191919191919ff0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f0f0f92191919191919920f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f0f0f68191919191919680f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f0fff1919191919191919ff0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0fbdbdbdd2bdbdbdbdbdbdbdbd92191919191919191992bdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbd0feaf0....................",
    "..........ea0f0f0f0fbdbdbdd2bdbdbdbdbdbdbdbd44191919191919191944bdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbd0feaf0eaebea..............",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0fff3e19191919191919193eff0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0feaedebae84eaea..........",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0fbc19191919191919191919bc0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0feaea8ad3d3aeecea........",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f6e191919191919191919196e0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0fffea5fd3d3d3d3d25fea......",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f3e191919191919191919193e0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0ff5ecd2d3d3d3d3d3d38aebea..",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0ffc191919191919191919191919fc0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0ffbeaf5d3d3d3d3d3d3d3d3ae3bea",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f9219191919193e3e1919191919920f0f0f0f0f0f0f0f0f0f0f0f0f0f0fffedf091f9afd3d3d3d3d3d3aeea..",
    "..........ea0f0f0f0fbdbdbdd2bdbdbdbdbdbd3e1919191919686819191919193ebdbdbdbdbdbdbdbdbdbdbdbdbdbdbd66ecf8f8f5f9b5d3d3d3d3d2ecea..",
    "..........ea0f0f0f0fbdbdbdd2bdbdbdbdbd92191919191919929219191919191992bdbdbdbdbdbdbdbdbdbdbdbdbd91ebf7f6f6f9f5f7f9d3d3d35fea....",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f9219191919193effff3e1919191919920f0f0f0f0f0f0f0f0f0f0f0ffe3b88b4fa07f5f9f7f5f9b58aea......",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f441919191919680f0f681919191919440f0f0f0f0f0f0f0f0f0f0f0ff15eb2b2b3f9faf6f7f9f591ec........",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0ffe191919191919920f0f92191919191919fe0f0f0f0f0f0f0f0f0f0f91ebb2b2b2dcdcbafaf8f5f9eeea........",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f92191919191919ff0f0fff191919191919920f0f0f0f0f0f0f0f0ffdeb88b2b2d6dcdcdcdefaf9f1ea..........",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f681919191919680f0f0f0f681919191919680f0f0f0f0f0f0f0fffef5eb2b2b2dcdcdcdde4e4f8eb............",
    "..........ea0f0f0f0f0f0f0fd20f0f0fff191919191919920f0f0f0f92191919191919ff0f0f0f0f0f0f0ff5ebb2b2b2dcdcdcdde4e4e4eeea............",
    "..........ea0f0f0f0fbdbdbdd2bdbdbd6e19191919191999bdbdbdbd991919191919196ebdbdbdbdbdbdf9ea88b2b2d6dcdcdce4e4e48fea..............",
    "..........ea0f0f0f0fbdbdbdd2bdbdbd4419191919193e4444444444443e191919191944bdbdbdbdbd993b64b2b2b2dcdcdc0ee4e4baea................",
    "..........ea0f0f0f0f0f0f0fd20f0fff3e1919191919191919191919191919191919193eff0f0f0f0ff2ecb2b2b2dcdcdcdde4e4e43bea................",
    "..........ea0f0f0f0f0f0f0fd20f0ffb1919191919191919191919191919191919191919fb0f0f0ff9ebacb2b2dcdcdcdce4e4e465ea..................",
    "..........ea0f0f0f0f0f0f0fd20f0f681919191919191919191919191919191919191919680f0ffe3b88b2b2b2dcdcdc0ee4e4b4eb....................",
    "..........ea0f0f0f0f0f0f0fd20f0f3e19191919191919191919191919191919191919193e0f0ff15eb2b2b2dcdcdcdde4e4deecee....................",
    "..........ea0f0f0f0f0f0f0fd20fbc191919191919686e6e6e6e6e6e6e6e68191919191919bc91ebb2b2b2dcdcdcdce4e4e465eaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f6e19191919193e0f0f0f0f0f0f0f0f0f0f3e191919191967eb88b2b2d6dcdcdc0ee4e490ebeaf0....................",
    "..........ea0f0f0f0fbdbdbdd2bd3e191919191968bdbdbdbdbdbdbdbdbdbd681919191919eb5eb2b2b2dcdcdcdde4e4baebf9eaf0....................",
    "..........ea0f0f0f0fbdbdbdd29219191919191992bdbdbdbdbdbdbdbdbdbd92191919193cebb2b2b2dcdcdcdde4e4e4eef10feaf0....................",
    "..........ea0f0f0f0f0f0f0fd29219191919193eff0f0f0f0f0f0f0f0f0f0fff3e191919eb89b2b2d6dcdcdce4e4e48fedff0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd2441919191919680f0f0f0f0f0f0f0f0f0f0f0f68191919eab4d8b2dcdcdc0ee4e4baeafa0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fae191919191919fb0f0f0f0f0f0f0f0f0f0f0f0ffb19193ceddedededddcdde4e4e43bf50f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0f85191919191919ff0f0f0f0f0f0f0f0f0f0f0f0fff19193c65dededededee4e4e465eeff0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0f3d1919191919680f0f0f0f0f0f0f0f0f0f0f0f0f0f6819eb8adededededededeb4ebfd0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0f191919191919920f0f0f0f0f0f0f0f0f0f0f0f0f0f9219eab4dededededede90ebf60f0f0f0f0feaf0....................",
    "..........ea0f0f0f0fbdbdbd19191919191999bdbdbdbdbdbdbdbdbdbdbdbdbdbd993debdededededeb4eeeb67bdbdbdbdbd0feaf0....................",
    "..........ea0f0f0f0fbdbdbd611919191968bdbdbdbdbdbdbdbdbdbdbdbdbdbdbdbdf1ec90dedede8aebf198bdbdbdbdbdbd0feaf0....................",
    "..........ea0f0f0f0f0f0f0fae68191968ff0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f66eceef1b4ed3bf90f0f0f0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f3b3bedeceaf3ff0f0f0f0f0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0ffeea3bebeefc0f0f0f0f0f0f0f0f0f0f0f0feaf0....................",
    "..........ea0f0f0f0f0f0f0fd20f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0fffebebf60f0f0f0f0f0f0f0f0f0f0f0f0f0feaf0....................",
    "..........eaff0f0f0f0f0f0fd20f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0fffff0f0f0f0f0f0f0f0f0f0f0f0f0f0fffeaf0....................",
    "..........eaf80f0f0f0f0f0fd20f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0ff8ebf2....................",
    "............ebf8ff0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0ffff8ebeff2....................",
    "..............eaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaeaebeff2f2....................",
    "..................eff0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f2f2f2......................",
    "................................................................................................................................",
    "................................................................................................................................",
    "................................................................................................................................",
};

// Being constexpr, this is worked out by the compiler, and the program carries the finished 4096
// indexes and 4096 mask bytes. It also has static storage, so the data() pointers taken from it
// below stay valid for as long as the program runs.
constexpr auto large16 = decode<64, 64>(LARGE_16, 1);
// 32 * 32 = 1024 bytes in each array. One decoded copy is enough for both displays that use it.
constexpr auto small16 = decode<32, 32>(SMALL_16, 1);
// The template arguments are width, then height. Written as <16, 32> this would not compile,
// because CGA_2 has 16 rows.
constexpr auto cga2 = decode<32, 16>(CGA_2, 1);
// The 2 must agree with how the rows are written. With 1, each character would become a pixel of
// its own and the right half of every row would go unread. The result has the same layout as
// large16, one byte per pixel, but with indexes up to 255.
constexpr auto large256 = decode<64, 64>(LARGE_256, 2);

// Each entry ties a decoded picture to its dimensions and palette by hand. Width and height must
// repeat the template arguments of its decode call, since the rows lie width bytes apart in the
// arrays, and the colour count must be the length of the palette named beside it. The mask must
// come from the same picture as the pixels. small16 is listed twice, so that two displays share
// one set of arrays. To add a format, decode its rows above and add an entry here; the image count
// below follows by itself.
const IconImage programIconImages[] = {
    // width, height, colours, palette, pixels, mask
    {64, 64, 16, PALETTE_16, large16.pixels.data(), large16.mask.data()},  // any display
    {32, 32, 16, PALETTE_16, small16.pixels.data(), small16.mask.data()},  // 640 x 480
    {32, 32, 16, PALETTE_16, small16.pixels.data(), small16.mask.data()},  // 640 x 350
    {32, 16, 2, PALETTE_2, cga2.pixels.data(), cga2.mask.data()},          // 640 x 200
    {64, 64, 256, PALETTE_256, large256.pixels.data(), large256.mask.data()},  // 1024 x 768
};

}  // namespace

// Lies outside the unnamed namespace because programModule refers to it from another source file.
// A const object at this level is private to its file unless an earlier declaration says extern,
// so the include of resources/tables.h is needed for linking as well as for the types. The image
// count comes from the array itself, five at present, and can't fall out of step with it.
const IconResource iconTable[] = {
    // id, images, image count
    {ID_PROGRAM_ICON, programIconImages, sizeof programIconImages / sizeof programIconImages[0]},
};
// Counts icons, not pictures: one entry here, although that icon has five images. It is taken
// where the initialiser fixes the array's length, and programModule passes it on as iconCount. The
// value is a constant expression, so it is ready before any code of the program runs.
const USHORT iconTableCount = sizeof iconTable / sizeof iconTable[0];
