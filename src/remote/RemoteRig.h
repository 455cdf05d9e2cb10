#pragma once

// What a remote client may read and change: the two registers of the chip in kHz.
// Register 1 is Freq1 (receive), register 0 is Freq0 (transmit).
class RemoteRig {
public:
    virtual ~RemoteRig() = default;

    virtual long double frequency(int registerNumber) const = 0;
    // Tunes a register the way typing the frequency would.
    virtual void tune(int registerNumber, long double kHz) = 0;
    virtual long double hardwareMin() const = 0;
    virtual long double hardwareMax() const = 0;
};
