// SPDX-License-Identifier: GPL-3.0-or-later
// An FT232R on the guest's own USB gadget stack, for the FTDI check; built static on the host.
//   ftdigadget FFS_FOLDER LOG
// FFS_FOLDER is a mounted FunctionFS instance; the gadget around it (VID 0403, PID 6001,
// bcdDevice 0600) is made in configfs by the guest's script, which binds it to a controller
// once this program says "ready" on its standard output. It answers the chip's vendor requests
// as FTDI's documents and the kernel's ftdi_sio describe them, sends the two modem status
// bytes in every IN packet, and writes one line to LOG, with the monotonic time in
// microseconds, for every request, every transfer on bulk OUT and every change of state:
//   T setup TYPE REQUEST VALUE INDEX LENGTH   (hex)
//   T out LENGTH HEXBYTES
//   T event bind|unbind|enable|disable|suspend|resume
#include <endian.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/usb/ch9.h>
#include <linux/usb/functionfs.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum {
    PacketSize = 64, // a full-speed chip's bulk packets
    Reset = 0x00,
    ModemCtrl = 0x01,
    SetFlowCtrl = 0x02,
    SetBaudRate = 0x03,
    SetData = 0x04,
    GetModemStatus = 0x05,
    SetEventChar = 0x06,
    SetErrorChar = 0x07,
    SetLatencyTimer = 0x09,
    GetLatencyTimer = 0x0a,
    SetBitMode = 0x0b,
    ReadPins = 0x0c,
    ReadEeprom = 0x90,
};

static FILE *logFile;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static int latencyMs = 16;        // the chip's default latency timer
static unsigned bitMode = 0;      // SET_BITMODE's value: mode in the high byte, mask in the low
static unsigned char pins = 0xff; // inputs read high; outputs keep the last byte written

// A blank FT232R's EEPROM as ftdi_sio reads it: the CBUS pins keep their factory functions
// (TXLED, RXLED, TXDEN, PWREN, SLEEP), so the driver offers no CBUS line as a GPIO.
static unsigned eepromWord(unsigned address)
{
    switch (address) {
    case 0x01:
        return 0x0403;
    case 0x02:
        return 0x6001;
    case 0x03:
        return 0x0600;
    case 0x0a:
        return 0x1023;
    case 0x0b:
        return 0x0005;
    default:
        return 0;
    }
}

static long long nowUs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

static void record(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    pthread_mutex_lock(&lock);
    fprintf(logFile, "%lld ", nowUs());
    vfprintf(logFile, format, arguments);
    fputc('\n', logFile);
    fflush(logFile);
    pthread_mutex_unlock(&lock);
    va_end(arguments);
}

static int openIn(const char *folder, const char *name, int flags)
{
    char path[512];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    const int fd = open(path, flags);
    if (fd < 0) {
        fprintf(stderr, "ftdigadget: %s: %s\n", path, strerror(errno));
        exit(1);
    }
    return fd;
}

static void writeAll(int fd, const void *data, size_t size, const char *what)
{
    if (write(fd, data, size) != (ssize_t)size) {
        fprintf(stderr, "ftdigadget: %s: %s\n", what, strerror(errno));
        exit(1);
    }
}

// One interface of vendor class with bulk IN 0x81 and bulk OUT 0x02, as the FT232R has.
static void writeDescriptors(int ep0)
{
    struct {
        struct usb_functionfs_descs_head_v2 header;
        __le32 fsCount;
        struct {
            struct usb_interface_descriptor interface;
            struct usb_endpoint_descriptor_no_audio in;
            struct usb_endpoint_descriptor_no_audio out;
        } __attribute__((packed)) fs;
    } __attribute__((packed)) descriptors = {
        .header = {.magic = htole32(FUNCTIONFS_DESCRIPTORS_MAGIC_V2),
                   .length = htole32(sizeof descriptors),
                   .flags = htole32(FUNCTIONFS_HAS_FS_DESC | FUNCTIONFS_ALL_CTRL_RECIP)},
        .fsCount = htole32(3),
        .fs = {.interface = {.bLength = sizeof descriptors.fs.interface,
                             .bDescriptorType = USB_DT_INTERFACE,
                             .bNumEndpoints = 2,
                             .bInterfaceClass = USB_CLASS_VENDOR_SPEC,
                             .bInterfaceSubClass = 0xff,
                             .bInterfaceProtocol = 0xff,
                             .iInterface = 1},
               .in = {.bLength = sizeof descriptors.fs.in,
                      .bDescriptorType = USB_DT_ENDPOINT,
                      .bEndpointAddress = 1 | USB_DIR_IN,
                      .bmAttributes = USB_ENDPOINT_XFER_BULK,
                      .wMaxPacketSize = htole16(PacketSize)},
               .out = {.bLength = sizeof descriptors.fs.out,
                       .bDescriptorType = USB_DT_ENDPOINT,
                       .bEndpointAddress = 2 | USB_DIR_OUT,
                       .bmAttributes = USB_ENDPOINT_XFER_BULK,
                       .wMaxPacketSize = htole16(PacketSize)}},
    };
    writeAll(ep0, &descriptors, sizeof descriptors, "descriptors");

    static const char product[] = "FT232R USB UART";
    struct {
        struct usb_functionfs_strings_head header;
        __le16 language;
        char text[sizeof product];
    } __attribute__((packed)) strings = {
        .header = {.magic = htole32(FUNCTIONFS_STRINGS_MAGIC),
                   .length = htole32(sizeof strings),
                   .str_count = htole32(1),
                   .lang_count = htole32(1)},
        .language = htole16(0x0409),
    };
    memcpy(strings.text, product, sizeof product);
    writeAll(ep0, &strings, sizeof strings, "strings");
}

// Answers a request of the host for data with DATA, or stalls it when DATA is null.
static void answerIn(int ep0, const void *data, size_t size, size_t wanted)
{
    if (!data) {
        (void)read(ep0, NULL, 0); // reading on an IN request stalls it
        return;
    }
    (void)write(ep0, data, size < wanted ? size : wanted);
}

static void setup(int ep0, const struct usb_ctrlrequest *request)
{
    const unsigned value = le16toh(request->wValue);
    const unsigned index = le16toh(request->wIndex);
    const unsigned length = le16toh(request->wLength);
    record("setup %02x %02x %04x %04x %04x", request->bRequestType, request->bRequest, value, index,
           length);
    if ((request->bRequestType & USB_TYPE_MASK) != USB_TYPE_VENDOR) {
        if (request->bRequestType & USB_DIR_IN)
            answerIn(ep0, NULL, 0, length);
        else
            (void)write(ep0, NULL, 0); // writing on an OUT request stalls it
        return;
    }
    if (request->bRequestType & USB_DIR_IN) {
        unsigned char answer[2];
        switch (request->bRequest) {
        case GetModemStatus:
            answer[0] = 0x01; // reserved bit, always set; CTS, DSR, RI and DCD low
            answer[1] = 0x60; // transmitter holding register and transmitter empty
            answerIn(ep0, answer, 2, length);
            return;
        case GetLatencyTimer:
            answer[0] = (unsigned char)latencyMs;
            answerIn(ep0, answer, 1, length);
            return;
        case ReadPins:
            // A write just before may have completed on the host while the bulk thread has not
            // taken it yet: that thread gets the processor first.
            usleep(20000);
            answer[0] = pins;
            answerIn(ep0, answer, 1, length);
            return;
        case ReadEeprom:
            answer[0] = (unsigned char)(eepromWord(index) & 0xff);
            answer[1] = (unsigned char)(eepromWord(index) >> 8);
            answerIn(ep0, answer, 2, length);
            return;
        default:
            answerIn(ep0, NULL, 0, length);
            return;
        }
    }
    unsigned char data[64];
    switch (request->bRequest) {
    case Reset:
    case ModemCtrl:
    case SetFlowCtrl:
    case SetBaudRate:
    case SetData:
    case SetEventChar:
    case SetErrorChar:
        break;
    case SetLatencyTimer:
        latencyMs = value & 0xff ? value & 0xff : 1;
        break;
    case SetBitMode:
        bitMode = value;
        break;
    default:
        (void)write(ep0, NULL, 0);
        return;
    }
    // Reading the data stage, or a zero-length read without one, acknowledges the request.
    (void)read(ep0, data, length < sizeof data ? length : sizeof data);
}

static void *control(void *argument)
{
    const int ep0 = *(const int *)argument;
    static const char *const names[] = {"bind",  "unbind",  "enable", "disable",
                                        "setup", "suspend", "resume"};
    for (;;) {
        struct usb_functionfs_event events[4];
        const ssize_t got = read(ep0, events, sizeof events);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            record("ep0 %s", strerror(errno));
            usleep(100000);
            continue;
        }
        for (size_t i = 0; i < (size_t)got / sizeof events[0]; ++i) {
            if (events[i].type == FUNCTIONFS_SETUP)
                setup(ep0, &events[i].u.setup);
            else if (events[i].type < sizeof names / sizeof names[0])
                record("event %s", names[events[i].type]);
        }
    }
    return NULL;
}

// Every byte the host sends in bit-bang mode goes to the pins set as outputs.
static void *bulkOut(void *argument)
{
    const int ep = *(const int *)argument;
    static unsigned char data[4096];
    static char hex[2 * sizeof data + 1];
    for (;;) {
        const ssize_t got = read(ep, data, sizeof data);
        if (got <= 0) {
            usleep(20000); // not configured, or the host went away
            continue;
        }
        for (ssize_t i = 0; i < got; ++i)
            sprintf(hex + 2 * i, "%02x", data[i]);
        const unsigned mask = bitMode & 0xff;
        pins = (unsigned char)((pins & ~mask) | (data[got - 1] & mask));
        record("out %zd %s", got, hex);
    }
    return NULL;
}

// The chip sends its modem and line status at the start of every IN packet, and at least
// once per latency period when it has no data.
static void *bulkIn(void *argument)
{
    const int ep = *(const int *)argument;
    static const unsigned char status[2] = {0x01, 0x60};
    for (;;) {
        if (write(ep, status, sizeof status) < 0)
            usleep(20000);
        else
            usleep((useconds_t)latencyMs * 1000);
    }
    return NULL;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: ftdigadget FFS_FOLDER LOG\n");
        return 2;
    }
    logFile = fopen(argv[2], "a");
    if (!logFile) {
        fprintf(stderr, "ftdigadget: %s: %s\n", argv[2], strerror(errno));
        return 1;
    }
    static int ep0, in, out;
    ep0 = openIn(argv[1], "ep0", O_RDWR);
    writeDescriptors(ep0);
    in = openIn(argv[1], "ep1", O_RDWR);
    out = openIn(argv[1], "ep2", O_RDWR);
    pthread_t threads[3];
    pthread_create(&threads[0], NULL, control, &ep0);
    pthread_create(&threads[1], NULL, bulkOut, &out);
    pthread_create(&threads[2], NULL, bulkIn, &in);
    printf("ready\n");
    fflush(stdout);
    pthread_join(threads[0], NULL);
    return 0;
}
