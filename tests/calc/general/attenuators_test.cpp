// Attenuator pads: the published values, and a circuit check that each computed pad, terminated
// by its load, presents the source impedance and loses the asked power.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/general/attenuators.hpp"

namespace {

// Two resistances in parallel, a*b/(a+b); for example 50 and 75 give 3750/125 = 30. Equal zero
// inputs divide by zero.
double Parallel(double a, double b) { return a * b / (a + b); }

// r1Row and r2Row are the published resistors on the Zin and Zout sides, and r3 is the middle
// resistor.
struct PadCase {
    double db, zin, zout;
    double r1Row, r2Row, r3;
};

// Page figures; R1 row is the resistor on the Zin side.
TEST(Attenuators, PiPadPublishedValues) {
    // The third case swaps the impedances of the second, and its R1 and R2 rows swap with them.
    // The pad itself depends only on which side is larger.
    for (const PadCase c : {PadCase{3, 50, 50, 292.40, 292.40, 17.61}, PadCase{10, 50, 75, 77.11, 207.43, 87.14},
                            PadCase{10, 75, 50, 207.43, 77.11, 87.14}}) {
        const calc::PadResistors pad = calc::PiPad(c.db, c.zin, c.zout);
        // PadResistors names the end resistors by the larger and smaller impedance side, so the
        // Zin-side resistor is onLargerSide exactly when zin >= zout.
        const double zinSide = c.zin >= c.zout ? pad.onLargerSide : pad.onSmallerSide;
        const double zoutSide = c.zin >= c.zout ? pad.onSmallerSide : pad.onLargerSide;
        // The 0.005 tolerance matches figures published to two decimals.
        EXPECT_NEAR(zinSide, c.r1Row, 0.005);
        EXPECT_NEAR(zoutSide, c.r2Row, 0.005);
        EXPECT_NEAR(pad.middle, c.r3, 0.005);
    }
}

TEST(Attenuators, TPadPublishedValues) {
    for (const PadCase c : {PadCase{3, 50, 50, 8.55, 8.55, 141.93}, PadCase{10, 50, 75, 18.08, 48.63, 43.03}}) {
        const calc::PadResistors pad = calc::TPad(c.db, c.zin, c.zout);
        const double zinSide = c.zin >= c.zout ? pad.onLargerSide : pad.onSmallerSide;
        const double zoutSide = c.zin >= c.zout ? pad.onSmallerSide : pad.onLargerSide;
        EXPECT_NEAR(zinSide, c.r1Row, 0.005);
        EXPECT_NEAR(zoutSide, c.r2Row, 0.005);
        EXPECT_NEAR(pad.middle, c.r3, 0.005);
    }
}

// Random realisable pads (attenuation above the minimum loss of the impedance ratio), solved as
// circuits: impedance seen from the source with the load attached, and the power ratio.
TEST(Attenuators, RandomPadsMatchAndAttenuateAsCircuits) {
    // A fixed seed makes the 500 random pads the same on every run.
    std::mt19937 random(50);
    std::uniform_real_distribution<double> impedance(10, 600), extra(0.5, 40);
    for (int i = 0; i < 500; ++i) {
        const double zin = impedance(random), zout = impedance(random);
        const double ratio = std::max(zin, zout) / std::min(zin, zout);
        // This is the least loss a matched pad between the two impedances can have. For 50 to 75
        // ohms the ratio is 1.5, sqrt(1.5)+sqrt(0.5) = 1.9319, and 20*log10 of that is 5.72 dB.
        const double minimumLossDb = 20 * std::log10(std::sqrt(ratio) + std::sqrt(ratio - 1));
        // Adding 0.5 to 40 dB above the minimum keeps every resistor positive and the circuit
        // check meaningful.
        const double db = minimumLossDb + extra(random);
        SCOPED_TRACE(testing::Message() << db << " dB, " << zin << " -> " << zout);
        const double expectedPowerRatio = std::pow(10.0, db / 10);

        const calc::PadResistors pi = calc::PiPad(db, zin, zout);
        const double piIn = zin >= zout ? pi.onLargerSide : pi.onSmallerSide;
        const double piOut = zin >= zout ? pi.onSmallerSide : pi.onLargerSide;
        // Seen from the source, the pi pad is the input shunt in parallel with the middle resistor
        // in series with the output shunt parallel to the load. A match must give zin to within
        // one part in 1e9.
        EXPECT_NEAR(Parallel(piIn, pi.middle + Parallel(piOut, zout)), zin, zin * 1e-9);
        EXPECT_NEAR(Parallel(piOut, pi.middle + Parallel(piIn, zin)), zout, zout * 1e-9);
        {
            // With 1 V across the input node, the input shunt does not change vOut. The middle
            // resistor and the output shunt parallel to the load form the divider.
            const double vIn = 1, vOut = vIn * Parallel(piOut, zout) / (pi.middle + Parallel(piOut, zout));
            // The input power uses zin as the load on the source, which holds because the match
            // was just checked above.
            EXPECT_NEAR((vIn * vIn / zin) / (vOut * vOut / zout), expectedPowerRatio, expectedPowerRatio * 1e-9);
        }

        const calc::PadResistors t = calc::TPad(db, zin, zout);
        const double tIn = zin >= zout ? t.onLargerSide : t.onSmallerSide;
        const double tOut = zin >= zout ? t.onSmallerSide : t.onLargerSide;
        // For the T pad, the series input resistor adds to the middle shunt in parallel with the
        // output arm plus the load.
        EXPECT_NEAR(tIn + Parallel(t.middle, tOut + zout), zin, zin * 1e-9);
        EXPECT_NEAR(tOut + Parallel(t.middle, tIn + zin), zout, zout * 1e-9);
        {
            const double vIn = 1;
            // The input arm and the rest of the network divide down to the middle node, and the
            // output arm and the load divide again at 223.
            const double vMid = vIn * Parallel(t.middle, tOut + zout) / (tIn + Parallel(t.middle, tOut + zout));
            const double vOut = vMid * zout / (tOut + zout);
            EXPECT_NEAR((vIn * vIn / zin) / (vOut * vOut / zout), expectedPowerRatio, expectedPowerRatio * 1e-9);
        }
    }
}

// Zero attenuation and zero or negative impedances give NaN in all three resistors, for both pad
// types.
TEST(Attenuators, NoPadForZeroDecibelsOrNonPositiveImpedances) {
    struct Degenerate {
        double db, zin, zout;
    };
    for (const Degenerate d : {Degenerate{0, 50, 50}, Degenerate{0, 50, 75}, Degenerate{3, 0, 50}, Degenerate{3, 50, 0},
                               Degenerate{3, -50, 50}, Degenerate{3, 0, 0}}) {
        for (const calc::PadResistors pad : {calc::PiPad(d.db, d.zin, d.zout), calc::TPad(d.db, d.zin, d.zout)}) {
            EXPECT_TRUE(std::isnan(pad.onLargerSide) && std::isnan(pad.onSmallerSide) && std::isnan(pad.middle))
                << d.db << " dB " << d.zin << " " << d.zout;
        }
    }
}

// Below the minimum loss, the pads are still computed: the values stay finite, but at least one
// end resistor is negative.
TEST(Attenuators, TooLittleAttenuationGivesNegativeResistorsAsComputed) {
    // 50 to 75 ohms needs at least 5.72 dB.
    const calc::PadResistors pi = calc::PiPad(3, 50, 75);
    EXPECT_TRUE(std::isfinite(pi.onLargerSide) && std::isfinite(pi.onSmallerSide));
    EXPECT_LT(std::min(pi.onLargerSide, pi.onSmallerSide), 0);
}

}  // namespace
