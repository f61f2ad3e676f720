#pragma once
// Second-order filters with the coefficients of the audio cookbook (the band-pass with 0 dB at its
// centre, the low-pass with a resonance quality), run in transposed direct form II.
namespace pirel::audio {

struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;

  double process(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// Passes a band around `centre` Hz, narrower as `q` grows; the centre itself passes unchanged.
Biquad bandPass(double centre, double q, int rate);
// Passes below `cutoff` Hz; q = 1/sqrt(2) is the flat (Butterworth) response.
Biquad lowPass(double cutoff, double q, int rate);

}  // namespace pirel::audio
