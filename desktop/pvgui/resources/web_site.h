// The maker's web site, a build setting: the About box's button and the page it opens,
// and the address at the top of every printed page, which must read the same.
#pragma once

#ifndef PV_WEB_SITE_NAME
#define PV_WEB_SITE_NAME "www.pinvale.example"
#endif
#ifndef PV_WEB_ADDRESS
#define PV_WEB_ADDRESS "https://www.pinvale.example/"
#endif
