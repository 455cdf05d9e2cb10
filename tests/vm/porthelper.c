// SPDX-License-Identifier: GPL-3.0-or-later
// Small guest tools for the ppdev check, built static on the host:
//   porthelper mark DEVICE BYTE...  claim the port, write each byte to its data register, release
//   porthelper flock DEVICE         hold the device's lock until killed
//   porthelper claim DEVICE         hold a claim of the port until killed
//   porthelper waitclaim DEVICE     claim (sleeping while another holds the port), print
//                                   "claimed after N ms", release
//   porthelper now                  print the monotonic clock in milliseconds
//   porthelper as UID GID[,GROUP...] PROGRAM ARG...   run PROGRAM as that user and groups
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/ppdev.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

static long long nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

static int openPort(const char *device)
{
    const int fd = open(device, O_RDWR);
    if (fd < 0) {
        fprintf(stderr, "porthelper: %s: %s\n", device, strerror(errno));
        exit(1);
    }
    return fd;
}

static void claim(int fd)
{
    if (ioctl(fd, PPCLAIM) != 0) {
        fprintf(stderr, "porthelper: PPCLAIM: %s\n", strerror(errno));
        exit(1);
    }
}

static int mark(const char *device, int count, char **bytes)
{
    const int fd = openPort(device);
    claim(fd);
    for (int i = 0; i < count; ++i) {
        unsigned char value = (unsigned char)strtoul(bytes[i], NULL, 0);
        if (ioctl(fd, PPWDATA, &value) != 0) {
            fprintf(stderr, "porthelper: PPWDATA: %s\n", strerror(errno));
            return 1;
        }
    }
    ioctl(fd, PPRELEASE);
    close(fd);
    return 0;
}

static int hold(const char *device, int withClaim)
{
    const int fd = openPort(device);
    if (withClaim)
        claim(fd);
    else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        fprintf(stderr, "porthelper: flock: %s\n", strerror(errno));
        return 1;
    }
    printf("holding\n");
    fflush(stdout);
    for (;;)
        pause();
}

static int waitClaim(const char *device)
{
    const int fd = openPort(device);
    const long long start = nowMs();
    claim(fd);
    printf("claimed after %lld ms\n", nowMs() - start);
    fflush(stdout);
    ioctl(fd, PPRELEASE);
    close(fd);
    return 0;
}

// The first group is the user's own, the others are its supplementary groups. The program gets
// SIGINT and SIGQUIT as a terminal's job has them: a shell leaves them ignored in a job it
// starts in the background.
static int runAs(char **argv)
{
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    const uid_t uid = (uid_t)strtoul(argv[0], NULL, 10);
    gid_t groups[16];
    size_t count = 0;
    for (char *group = strtok(argv[1], ","); group && count < 16; group = strtok(NULL, ","))
        groups[count++] = (gid_t)strtoul(group, NULL, 10);
    if (count == 0 || setgroups(count - 1, groups + 1) != 0 || setgid(groups[0]) != 0 ||
        setuid(uid) != 0) {
        fprintf(stderr, "porthelper: cannot become %s: %s\n", argv[0], strerror(errno));
        return 1;
    }
    execv(argv[2], argv + 2);
    fprintf(stderr, "porthelper: %s: %s\n", argv[2], strerror(errno));
    return 1;
}

int main(int argc, char **argv)
{
    if (argc == 2 && strcmp(argv[1], "now") == 0) {
        printf("%lld\n", nowMs());
        return 0;
    }
    if (argc >= 5 && strcmp(argv[1], "as") == 0)
        return runAs(argv + 2);
    if (argc >= 3 && strcmp(argv[1], "mark") == 0)
        return mark(argv[2], argc - 3, argv + 3);
    if (argc == 3 && strcmp(argv[1], "flock") == 0)
        return hold(argv[2], 0);
    if (argc == 3 && strcmp(argv[1], "claim") == 0)
        return hold(argv[2], 1);
    if (argc == 3 && strcmp(argv[1], "waitclaim") == 0)
        return waitClaim(argv[2]);
    fprintf(stderr,
            "usage: porthelper mark|flock|claim|waitclaim DEVICE [BYTE...] | now | as ...\n");
    return 2;
}
