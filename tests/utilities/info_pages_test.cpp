// The information pages of the Utilities menu: their layout on the panel, paging, leaving, and
// the registration page's printing with the printer's failures.
#include "clubhouse/utilities/info_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/utilities_fixture.h"

namespace {

using utilities_test::Home;

auto PageSet(int set) {
    return
        [set](platform::Machine& m, clubhouse::Session& s) { clubhouse::ShowInfoPages(m, s, set); };
}

// What reached the printer's file.
std::string Printed(const Home& h) { return h.HostRead("printer.txt"); }

const std::string kFooter1of2 = " Page 1/2   PgUp PgDn   Esc = return ";

TEST(InfoPages, EveryPageFitsThePanel) {
    Home h;
    // Enough courses for the list to run over a page.
    std::string table = " 40 \r\n";
    for (int i = 0; i < 40; ++i) {
        table +=
            "\"A course with a long name " + std::to_string(i) + "\"\"X.HAV\"\"x.scr\"\"a\"\r\n";
    }
    h.Put("C:\\hmgolf\\ftable.crx", table);
    for (int set = 1; set <= 3; ++set) {
        SCOPED_TRACE(set);
        const clubhouse::InfoPages pages = clubhouse::InfoPagesOf(h.m(), h.session, set);
        EXPECT_LE(pages.title.size(), 37u);
        ASSERT_FALSE(pages.pages.empty());
        for (const auto& page : pages.pages) {
            EXPECT_LE(page.size(), 16u);
            for (const clubhouse::InfoLine& line : page)
                EXPECT_LE(line.text.size(), 31u) << line.text;
        }
    }
    // Every course is listed once, with the drive of its hole files.
    const clubhouse::InfoPages addOns = clubhouse::InfoPagesOf(h.m(), h.session, 1);
    int listed = 0;
    for (const auto& page : addOns.pages) {
        for (const clubhouse::InfoLine& line : page) {
            if (line.text.rfind("A course with a long", 0) == 0) {
                ++listed;
                EXPECT_EQ(line.text.substr(line.text.size() - 9), "floppy A:");
            }
        }
    }
    EXPECT_EQ(listed, 40);
    EXPECT_EQ(clubhouse::InfoPagesOf(h.m(), h.session, 3).pages.size(), 2u);
}

TEST(InfoPages, AddOnsListTheCoursesAndPageToTheEnds) {
    Home first("PgUp");
    ASSERT_TRUE(first.Call(PageSet(1)).scriptEnded);
    EXPECT_EQ(first.Text(4, 28, 27), "- ADD-ONS & MISCELLANEOUS -");
    EXPECT_EQ(first.Colours(4, 28).foreground, 14);
    EXPECT_NE(first.Screen().find("Alder Creek"), std::string::npos);
    EXPECT_EQ(first.Text(8, 26, 31), "Alder Creek                  C:");
    EXPECT_EQ(first.Text(23, 23, 37), kFooter1of2);
    EXPECT_EQ(first.Colours(23, 24).foreground, 0);
    EXPECT_EQ(first.Colours(23, 24).background, 7);

    // PgDn on the last page stays there; PgUp comes back.
    Home last("PgDn PgDn");
    ASSERT_TRUE(last.Call(PageSet(1)).scriptEnded);
    EXPECT_EQ(last.Text(23, 23, 37), " Page 2/2   PgUp PgDn   Esc = return ");
    EXPECT_EQ(last.Text(6, 26, 15), "Adding a course");
    EXPECT_EQ(last.Colours(6, 26).foreground, 11);
    Home back("PgDn PgUp");
    ASSERT_TRUE(back.Call(PageSet(1)).scriptEnded);
    EXPECT_EQ(back.Text(23, 23, 37), kFooter1of2);

    // Esc returns; other keys do nothing.
    Home esc("x Enter F1 Esc");
    EXPECT_FALSE(esc.Call(PageSet(3)).scriptEnded);
}

TEST(InfoPages, ACourseOnTheFloppyShowsItsDrive) {
    Home h;
    h.Put("C:\\hmgolf\\alder.crs", "\"Alder Creek\"\"ALDERCR.HAV\"\"alder.scr\"\r\n\"a\"\r\n");
    std::string table = h.HostRead("drive_c/hmgolf/ftable.crx");
    const std::string line = "\"alder.scr\"\"C\"";
    table.replace(table.find(line), line.size(), "\"alder.scr\"\"a\"");
    h.Put("C:\\hmgolf\\ftable.crx", table);
    const clubhouse::InfoPages pages = clubhouse::InfoPagesOf(h.m(), h.session, 1);
    bool found = false;
    for (const clubhouse::InfoLine& l : pages.pages[0]) {
        if (l.text.rfind("Alder Creek", 0) == 0) {
            found = true;
            EXPECT_EQ(l.text, "Alder Creek           floppy A:");
        }
    }
    EXPECT_TRUE(found);
}

TEST(InfoPages, RegistrationPagePrintsOnP) {
    Home h("P");
    ASSERT_TRUE(h.Call(PageSet(2)).scriptEnded);
    const std::string printed = Printed(h);
    EXPECT_NE(printed.find("- USER REGISTRATION -"), std::string::npos);
    EXPECT_NE(printed.find("No registration is needed\r\n"), std::string::npos);
    EXPECT_EQ(h.Text(4, 31, 21), "- USER REGISTRATION -");  // the page again
    EXPECT_EQ(h.Text(23, 23, 37), " Page 1/1   PgUp PgDn   Esc = return ");

    // P means nothing on the other sets.
    Home other("p");
    ASSERT_TRUE(other.Call(PageSet(3)).scriptEnded);
    EXPECT_EQ(Printed(other), "");
}

TEST(InfoPages, APrinterFailureIsShownUntilAKey) {
    hmtest::MachineSetup setup = utilities_test::InstalledSetup("p");
    setup.printer = false;  // nothing attached: device unavailable
    Home h(setup);
    ASSERT_TRUE(h.Call(PageSet(2)).scriptEnded);
    const std::string screen = h.Screen();
    EXPECT_NE(screen.find("Your printer is not on-line,"), std::string::npos);
    EXPECT_NE(screen.find("Device unavailable."), std::string::npos);
    EXPECT_NE(screen.find("Press any key"), std::string::npos);

    hmtest::MachineSetup again = utilities_test::InstalledSetup("p Space");
    again.printer = false;
    Home after(again);
    ASSERT_TRUE(after.Call(PageSet(2)).scriptEnded);
    EXPECT_EQ(after.Text(4, 31, 21), "- USER REGISTRATION -");
}

TEST(InfoPages, AltQAsksToReturnToDos) {
    Home no("Alt+Q n");
    ASSERT_TRUE(no.Call(PageSet(3)).scriptEnded);
    EXPECT_EQ(no.Text(4, 30, 22), "- WARRANTY & LICENSE -");
    Home yes("Alt+Q y");
    EXPECT_TRUE(yes.Call(PageSet(3)).exited);
}

}  // namespace
