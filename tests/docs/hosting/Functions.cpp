#include "snippet5.cpp"
