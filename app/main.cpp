// The trigon executable: parses the command line and runs a host.
int main() { return 0; }
