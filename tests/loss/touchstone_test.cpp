// Touchstone 1.1 files: the layout simulators expect, and a round trip through scikit-rf (an
// independent reader) to the same numbers.
#include "loss/touchstone.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "loss/loss_sections.hpp"

namespace {

using Complex = std::complex<double>;

// Builds an S-parameter set whose entries show their own place: at frequency f, entry (i, j) is
// 0.125 (i + 1) + f 1e-10 in the real part and -0.25 (j + 1) in the imaginary part, so a
// transposed or misordered write shows up. At 1 GHz, S21 is (0.35, -0.25) and S12 is (0.225,
// -0.5).
loss::SParameters Numbered(int ports) {
    loss::SParameters s;
    s.ports = ports;
    s.frequencies = {1e9, 2.5e9};
    for (int k = 0; k < ports; ++k) s.portNames.push_back("p" + std::to_string(k));
    for (double f : s.frequencies) {
        std::vector<Complex> m;
        for (int i = 0; i < ports; ++i)
            for (int j = 0; j < ports; ++j) m.emplace_back(0.125 * (i + 1) + f * 1e-10, -0.25 * (j + 1));
        s.s.push_back(m);
    }
    return s;
}

// Splits text at newlines. getline drops each newline and a final newline adds no empty line, so
// the size counts the written lines exactly.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Touchstone, LaysOutTwoAndFourPortsAsVersionOneOne) {
    const std::string two = loss::WriteTouchstone(Numbered(2), {loss::TouchstoneFormat::RealImaginary, {"made here"}});
    const std::vector<std::string> lines = Lines(two);
    ASSERT_GE(lines.size(), 6u);
    // rfind from position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(lines[0].rfind("! Written by Kalvex", 0), 0u);
    EXPECT_EQ(lines[1], "! made here");
    EXPECT_EQ(lines[2], "! Port order: 1 = p0, 2 = p1");
    EXPECT_EQ(lines[3], "# Hz S RI R 50");
    // A 2-port's line: S11 S21 S12 S22.
    EXPECT_EQ(lines[4], "1000000000 0.225 -0.25 0.35 -0.25 0.225 -0.5 0.35 -0.5");
    // Four ports: each row of the matrix on its own line, the first after the frequency.
    const std::vector<std::string> four =
        Lines(loss::WriteTouchstone(Numbered(4), {loss::TouchstoneFormat::RealImaginary, {}}));
    // No note was given, so the option line moves up to index 2.
    EXPECT_EQ(four[2], "# Hz S RI R 50");
    EXPECT_EQ(four[3], "1000000000 0.225 -0.25 0.225 -0.5 0.225 -0.75 0.225 -1");
    EXPECT_EQ(four[4], " 0.35 -0.25 0.35 -0.5 0.35 -0.75 0.35 -1");
    // Three header lines, then one line per matrix row for each of the two frequencies: 3 + 2 * 4
    // = 11.
    EXPECT_EQ(four.size(), 3u + 2 * 4);
    EXPECT_EQ(loss::TouchstoneExtension(4), ".s4p");
    // A vanishing entry in dB is a very large loss, not -inf.
    loss::SParameters zero = Numbered(2);
    // S12 at the first frequency becomes exactly zero, and its dB value would be -inf.
    zero.s[0][1] = 0;
    const std::string db = loss::WriteTouchstone(zero, {loss::TouchstoneFormat::DecibelAngle, {}});
    EXPECT_EQ(db.find("inf"), std::string::npos);
    // The writer is expected to print that entry as -6000 dB at angle 0.
    EXPECT_NE(db.find(" -6000 0"), std::string::npos);
}

// Our file, read by scikit-rf, gives back our S-parameters: 2-port and 4-port, in each format.
TEST(Touchstone, ScikitRfReadsBackTheSameNumbers) {
    // The system's Python, where the Debian package puts scikit-rf (a user's PATH may hold another).
    std::string python;
    // The first candidate that can import skrf wins, because std::system returns 0 only when the
    // import succeeds.
    for (const char* candidate : {"/usr/bin/python3", "python3"})
        if (std::system((std::string(candidate) + " -c 'import skrf' >/dev/null 2>&1").c_str()) == 0) {
            python = candidate;
            break;
        }
    if (python.empty()) GTEST_SKIP() << "scikit-rf is not installed";
    using loss_test::kMil;
    // The process id keeps concurrent runs from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kalvex_touchstone_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    struct Case {
        fieldsolver::CrossSection section;
        loss::TouchstoneFormat format;
    };
    const Case cases[] = {
        {loss_test::Stripline(6 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.01), loss::TouchstoneFormat::MagnitudeAngle},
        {loss_test::StriplinePair(5 * kMil, 5 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.01),
         loss::TouchstoneFormat::RealImaginary},
        {loss_test::StriplinePair(5 * kMil, 5 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.01),
         loss::TouchstoneFormat::DecibelAngle}};
    std::vector<loss::SParameters> written;
    // KALVEX_TESTS_DIR must expand to a string literal, which joins its neighbours at compile
    // time. Each written file's path is then appended as an argument.
    std::string command = python + " " KALVEX_TESTS_DIR "/loss/read_touchstone.py";
    for (const Case& c : cases) {
        const loss::Prepared p = loss::Prepare(c.section, {});
        ASSERT_TRUE(p.model) << p.error;
        // A 42.5-ohm reference rather than 50 checks that the option line's reference reaches the
        // reader, as the z0 check below confirms.
        written.push_back(loss::LineSParameters(*p.model, {1e7, 1e9, 1.37e10, 4e10}, 0.1, 42.5));
        const std::filesystem::path file =
            folder / ("line" + std::to_string(written.size()) + loss::TouchstoneExtension(written.back().ports));
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the script runs.
        std::ofstream(file) << loss::WriteTouchstone(written.back(), {c.format, {}});
        command += " " + file.string();
    }
    // Only the script's standard output is captured. It must be one JSON array with an entry per
    // file, in argument order.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // pclose gives the script's exit status, and on failure the captured output is shown.
    ASSERT_EQ(pclose(pipe), 0) << output;
    const nlohmann::json files = nlohmann::json::parse(output);
    ASSERT_EQ(files.size(), written.size());
    for (std::size_t k = 0; k < written.size(); ++k) {
        const loss::SParameters& s = written[k];
        const nlohmann::json& read = files[k];
        ASSERT_EQ(read["frequencies"].size(), s.frequencies.size());
        for (std::size_t f = 0; f < s.frequencies.size(); ++f) {
            EXPECT_NEAR(read["frequencies"][f].get<double>(), s.frequencies[f], 1e-6);
            for (int i = 0; i < s.ports; ++i)
                for (int j = 0; j < s.ports; ++j) {
                    const Complex ours = s.s[f][static_cast<std::size_t>(i * s.ports + j)];
                    // The reader returns each matrix as s[f][i][j] = [re, im], indexed like our
                    // row-major i * ports + j.
                    const Complex theirs(read["s"][f][i][j][0].get<double>(), read["s"][f][i][j][1].get<double>());
                    // The tolerance of 1e-12 absolute plus 1e-12 relative holds in all three
                    // formats, so the written text must carry enough digits for magnitude, dB and
                    // angle to convert back.
                    EXPECT_LT(std::abs(theirs - ours), 1e-12 + 1e-12 * std::abs(ours)) << k << " " << i << j;
                }
        }
        for (const auto& z : read["z0"]) EXPECT_DOUBLE_EQ(z.get<double>(), 42.5);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
