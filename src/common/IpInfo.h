#pragma once

#include <QString>

// Where this computer is: filled from the location service, uploaded to the maker's server and
// read back from its answer. Member names are the server's keys.
struct IpInfo
{
    int id = 0;
    QString ip;
    QString country;
    QString country_id;
    QString area;
    QString area_id;
    QString region;
    QString region_id;
    QString city;
    QString city_id;
    QString county;
    QString county_id; // six-digit administrative division code
    QString isp;
    QString isp_id;
};
