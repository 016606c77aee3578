/* Start-up time of short programs, measured side by side.
 *
 * Usage: startbench RUNS -- PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...
 *
 * Runs every program RUNS times, interleaved (A B C A B C ...) so that a change in the machine's
 * load strikes all of them alike, with standard input and output on /dev/null. Each run is timed
 * from before fork to after waitpid on the monotonic clock. Prints the median, the 10th and 90th
 * percentile of each program in microseconds, and its median as a multiple of the first
 * program's median.
 */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxPrograms = 8 };

static double NowMicroseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e6 + (double)now.tv_nsec / 1e3;
}

static int CompareDoubles(const void* a, const void* b) {
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

/* Microseconds for one run; exits when the program cannot be started or fails. */
static double TimeOneRun(char** argv) {
    const double start = NowMicroseconds();
    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        exit(1);
    }
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double elapsed = NowMicroseconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        fprintf(stderr, "startbench: %s did not run (status %d)\n", argv[0], status);
        exit(1);
    }
    return elapsed;
}

int main(int argc, char** argv) {
    if (argc < 4 || strcmp(argv[2], "--") != 0) {
        fprintf(stderr, "usage: startbench RUNS -- PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    if (runs < 1) {
        fprintf(stderr, "startbench: RUNS must be at least 1\n");
        return 2;
    }
    char** programs[kMaxPrograms];
    int count = 0;
    for (int index = 2; index < argc; ++index) {
        if (strcmp(argv[index], "--") == 0) {
            argv[index] = NULL; /* ends the previous program's arguments */
            if (index + 1 < argc && count < kMaxPrograms) {
                programs[count++] = &argv[index + 1];
            }
        }
    }
    double* times = calloc((size_t)count * (size_t)runs, sizeof *times);
    if (times == NULL) {
        return 1;
    }
    for (int p = 0; p < count; ++p) {
        TimeOneRun(programs[p]); /* warm the page cache before the timed runs */
    }
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < count; ++p) {
            times[p * runs + run] = TimeOneRun(programs[p]);
        }
    }
    double firstMedian = 0;
    for (int p = 0; p < count; ++p) {
        double* own = &times[p * runs];
        qsort(own, (size_t)runs, sizeof *own, CompareDoubles);
        const double median = own[runs / 2];
        if (p == 0) {
            firstMedian = median;
        }
        printf("%8.0f us median  (p10 %6.0f, p90 %6.0f)  %5.2fx  ", median, own[runs / 10],
               own[runs - 1 - runs / 10], median / firstMedian);
        for (char** arg = programs[p]; *arg != NULL; ++arg) {
            printf("%s%s", arg == programs[p] ? "" : " ", *arg);
        }
        printf("\n");
    }
    free(times);
    return 0;
}
