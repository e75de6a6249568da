// Text on the display tree: fields size themselves to their text, lines align and wrap, input
// fields take typing.
#include <gtest/gtest.h>

#include "platform/RenderFixture.h"
#include "platform/gpu/TextField.h"
#include "platform/text/TextLayout.h"

using namespace platform;

TEST(TextField, AutoSizedFieldIsAsWideAsItsTextSoRightEdgesCanBePlaced) {
    text::TextFormat f;
    f.size = 28;
    auto field = gpu::TextField::create(10, 10, "0", f);
    // From here the 10 by 10 box given to create no longer sets the size; the text does.
    field->setAutoSize(gpu::TextAutoSize::Both);
    const double one = field->width();
    field->setText("1234567");
    const double seven = field->width();
    // The width includes a gutter on both sides, which the single digit carries too, so seven
    // digits are less than seven times as wide. A factor of 4 leaves room for that.
    EXPECT_GT(seven, one * 4);
    EXPECT_GT(field->height(), 28);
    // Placed by its right edge at 327, as a score is.
    field->setX(327 - field->width());
    EXPECT_NEAR(field->getBounds(nullptr).right(), 327, 1e-9);
    field->setText("");
    EXPECT_EQ(field->width(), 2 * text::TextLayout::GUTTER);
}

TEST(TextField, RightAlignedTextInkEndsAtTheBoxsRightEdge) {
    gpu_test::RenderFixture r;
    text::TextFormat f;
    f.size = 30;
    f.color = 0xFFFFFF;
    f.align = text::TextAlign::Right;
    auto field = gpu::TextField::create(400, 50, "エラー", f);
    field->setPosition(40, 100);
    r.root().addChild(field);
    auto picture = r.frame();
    int first = -1, last = -1;
    // Finds the first and last column with ink. The text is white, so the blue byte alone tells
    // ink from background, and one bright pixel settles a column.
    for (int x = 0; x < 480; ++x) {
        for (int y = 100; y < 150; ++y) {
            if ((picture->getPixel32(x, y) & 0xFF) > 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    ASSERT_GE(first, 0) << "no text drawn";
    // The box runs from 40 to 40 + 400 = 440, so the ink may end at most 8 pixels inside its right
    // edge.
    EXPECT_GE(last, 440 - 2 - 6);
    EXPECT_LE(last, 440);
    EXPECT_GT(first, 440 - 3 * 30 - 10);  // three glyphs of about 30 pixels
}

TEST(TextField, WrapsJapaneseBetweenCharactersButNotBeforeAFullStopAndEnglishAtBlanks) {
    text::TextFormat f;
    f.size = 20;
    // The text has 22 characters of about 20 pixels, some 440 in all, which cannot fit on fewer
    // than three lines of 120.
    text::TextLayout ja("通信に失敗しました。もう一度お試しください。", f, 1, 120);
    EXPECT_GE(ja.lines().size(), 3u);
    for (const auto& line : ja.lines()) {
        ASSERT_FALSE(line.empty());
        // rfind with position 0 looks only at the start of the line, so a full stop further in
        // does not count.
        EXPECT_NE(line.rfind("。", 0), 0u) << "a line starts with a full stop: " << line;
    }
    text::TextLayout en("save data transfer complete", f, 1, 150);
    ASSERT_GE(en.lines().size(), 2u);
    for (const auto& line : en.lines()) {
        EXPECT_NE(line.front(), ' ');
        // Laying the line out again without a wrap width gives its natural width. The extra 1 is
        // slack for rounding.
        EXPECT_LE(text::TextLayout(line, f).textWidth(), 150 - 2 * text::TextLayout::GUTTER + 1);
    }
    text::TextLayout breaks("一\n\n三", f);
    EXPECT_EQ(breaks.lines().size(), 3u);
}

TEST(TextField, InputFieldTakesTypingUpToItsLimitAndMasksAPassword) {
    auto field = gpu::TextField::create(200, 30);
    field->setInput(true);
    field->setMaxChars(4);
    field->insertText("ab");
    // The limit counts characters, not UTF-8 bytes: two are in, so two of these three fit and the
    // last is dropped.
    field->insertText("パスワ");
    EXPECT_EQ(field->text(), "abパス");
    field->deleteBackward();
    EXPECT_EQ(field->text(), "abパ");
    // Three of four places are taken, so the tab and newline are refused for what they are and not
    // for want of room.
    field->insertText("\t\n");
    EXPECT_EQ(field->text(), "abパ");
    const double shown = field->textWidth();
    field->setDisplayAsPassword(true);
    EXPECT_NE(field->textWidth(), shown);  // three '*' in place of the text
    EXPECT_EQ(field->text(), "abパ");
}
