// For the blocks of the pages that have no main of their own: they are built and linked, not run.
int main() {}
