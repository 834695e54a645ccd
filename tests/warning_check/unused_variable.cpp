// Compiled by the test a_warning_fails_the_build: the unused variable must stop the compile under the
// project's options.
int main() {
    int unused = 0;
    return 0;
}
