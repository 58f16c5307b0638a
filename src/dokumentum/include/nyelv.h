#ifndef FUGGORZO_NYELV_H
#define FUGGORZO_NYELV_H

// The language of the text report.
enum class Nyelv { kMagyar, kAngol };

#endif  // FUGGORZO_NYELV_H
